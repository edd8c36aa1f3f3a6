# A stand-in for a dictionary site: answers every request (also as a proxy)
# with one page shaped like the WordReference definitions page, for the
# README's picture of Vocablar. Prints the port it listens on (loopback).
import http.server, socketserver, sys
PAGE = ("<html><body><p>HarperCollins Publishers:</p>"
"<p><span class=\"cat1\">house</span> <span class=\"roon1\">n</span></p>"
"<p>1 <span class=\"roon1\">(Building)</span> a building used as a home; dwelling "
"<span class=\"blue1\">they bought a house in the country</span></p>"
"<p>2 the people in a house; household <span class=\"blue1\">the whole house was asleep</span></p>"
"<p>3 a building for some particular purpose <span class=\"blue1\">an opera house</span></p>"
"<p>4 a family or dynasty <span class=\"blue1\">the House of York</span></p>"
"<p><span class=\"cat1\">house</span> <span class=\"roon1\">vb</span></p>"
"<p>5 to give accommodation to <span class=\"blue1\">the museum houses a fine collection</span></p>"
"<p>English Definition</p><p>your Website</p><p>See Also:</p>"
"<p>household, householder, housekeeper, housewife, housing</p>"
"<br><br><br><p>Sponsors:</p></body></html>").encode("cp1252")
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)
    def log_message(self, *a): pass
s = socketserver.TCPServer(("127.0.0.1", 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
