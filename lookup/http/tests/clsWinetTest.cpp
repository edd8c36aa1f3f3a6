#include "clsWinet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "FakeSocket.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string Response(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\n" + headers + "\r\n" + body;
}

class WinetTest : public ::testing::Test {
 protected:
  WinetTest() : winet(box) {
    winet.ConfigureProxy("");
    winet.wscHttp = &socket;
    winet.SetEvents(&events);
    box.log = &events.log;
  }
  // Connects, checks nothing, returns the request text.
  std::string Open(const std::string& url, const std::string& url2 = "", bool cookie = false) {
    winet.OpenURL(url, url2, cookie);
    socket.Accept();
    return socket.sent.back();
  }
  FakeSocket socket;
  FakeMessageBox box;
  RecordingEvents events;
  clsWinet winet;
};

TEST_F(WinetTest, ACancelledRequestDropsItsConnectionAndRaisesNothingMore) {
  // At each stage of a request: connecting, sent, header half in, body half in.
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    events = RecordingEvents();
    winet.OpenURL("dict.example/a", "dict.example/b", false);
    if (stage >= 1) {
      socket.Accept();
      socket.Sent();
    }
    if (stage >= 2) socket.pending = "HTTP/1.1 200 OK\r\nContent-Le";
    if (stage >= 3) socket.pending += "ngth: 10\r\n\r\nhola";
    if (stage >= 2) socket.events->SocketDataArrival(static_cast<long>(socket.pending.size()));
    const size_t statuses = events.status.size();
    const size_t sent = socket.sent.size();
    const int closes = socket.closes;
    winet.Cancel();
    EXPECT_GT(socket.closes, closes);
    EXPECT_FALSE(winet.Busy());
    // Whatever the socket still reports is dropped.
    socket.Accept();
    socket.Deliver("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    socket.events->SocketSendProgress(10, 0);
    socket.events->SocketSendComplete();
    socket.PeerClose();
    socket.events->SocketError(10054, "reset");
    EXPECT_EQ(events.status.size(), statuses);
    EXPECT_TRUE(events.documents.empty());
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(socket.sent.size(), sent);  // the chained request never went out
    EXPECT_TRUE(box.shown.empty());
  }
  // The next request runs as usual.
  Open("dict.example/c");
  socket.Deliver("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsure");
  socket.PeerClose();
  EXPECT_THAT(events.documents, ElementsAre("sure"));
  winet.Cancel();  // nothing in progress: nothing happens
  EXPECT_THAT(events.documents, ElementsAre("sure"));
}

TEST_F(WinetTest, TheLastFailureIsKeptForTheOwnerToShow) {
  EXPECT_EQ(winet.LastError(), "");
  Open("dict.example/a");
  socket.PeerClose();
  EXPECT_EQ(winet.LastError(), "The server closed the connection without sending a response.");
  socket.refuse = true;
  winet.OpenURL("dict.example/b", "", false);
  EXPECT_EQ(winet.LastError(), "Connection refused");
  EXPECT_EQ(events.failures, 2);
}

TEST_F(WinetTest, RequestLinesDirectAndProxy) {
  EXPECT_EQ(Open("dict.example/path?q=1"),
            "GET /path?q=1 HTTP/1.1\r\nHost: dict.example\r\nConnection: close\r\nAccept: */*\r\n"
            "Accept-Encoding: \r\nUser-Agent: Mozilla/4.0 (compatible; Vocablar)\r\n\r\n");
  EXPECT_EQ(socket.connects.back().Host, "dict.example");
  EXPECT_EQ(socket.connects.back().Port, 80);

  // A bare host; a port in the URL is the port connected to.
  EXPECT_THAT(Open("http://dict.example"), HasSubstr("GET / HTTP/1.1\r\nHost: dict.example\r\n"));
  EXPECT_THAT(Open("dict.example:8080/x"), HasSubstr("GET /x HTTP/1.1\r\nHost: dict.example:8080\r\n"));
  EXPECT_EQ(socket.connects.back().Host, "dict.example");
  EXPECT_EQ(socket.connects.back().Port, 8080);
  // A URL (say a link target off a page) cannot add lines to the request.
  EXPECT_THAT(Open("dict.example/a b\r\nX-Injected: 1"),
              HasSubstr("GET /a%20b%0D%0AX-Injected:%201 HTTP/1.1\r\nHost: dict.example\r\n"));
  size_t connects = socket.connects.size();
  winet.OpenURL("dict\r\nX: 1/", "", false);
  EXPECT_EQ(socket.connects.size(), connects);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_THAT(box.shown[0].Text, HasSubstr("The host name is not valid."));
  box.shown.clear();

  winet.ConfigureProxy("http://127.0.0.1:3128/");
  winet.UserName = "Aladdin";
  winet.Password = "open sesame";
  winet.ProxyUserName = "pu";
  winet.ProxyPassword = "pp";
  EXPECT_EQ(Open("dict.example/path?q=1"),
            "GET http://dict.example/path?q=1 HTTP/1.1\r\nHost: dict.example\r\nConnection: close\r\n"
            "Accept: */*\r\nAccept-Encoding: \r\nUser-Agent: Mozilla/4.0 (compatible; Vocablar)\r\n"
            "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
            "Proxy-Authorization: Basic cHU6cHA=\r\n\r\n");
  EXPECT_EQ(socket.connects.back().Host, "127.0.0.1");
  EXPECT_EQ(socket.connects.back().Port, 3128);
  // An absolute URL is not prefixed twice; one credential alone sends nothing.
  winet.Password.clear();
  winet.ProxyUserName.clear();
  std::string r = Open("http://dict.example/");
  EXPECT_THAT(r, HasSubstr("GET http://dict.example/ HTTP/1.1\r\n"));
  EXPECT_THAT(r, Not(HasSubstr("Authorization")));
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(WinetTest, ProxyComesFromTheEnvironment) {
  struct Case {
    const char* setting;
    bool use;
    std::string server;
    int port;
  } cases[] = {
      {"127.0.0.1:8080", true, "127.0.0.1", 8080},
      {"http://proxy.lan:3128/", true, "proxy.lan", 3128},
      {"HTTP://proxy.lan:3128", true, "proxy.lan", 3128},
      {"http://proxy.lan", true, "proxy.lan", 80},
      {"http://[::1]:9000", true, "::1", 9000},
      {"proxy.lan:notaport", true, "proxy.lan", 0},
      {"proxy.lan:70000", true, "proxy.lan", 0},
      {"", false, "", 0},
      {"socks5://proxy.lan:1080", false, "", 0},
  };
  for (const Case& c : cases) {
    ::setenv("http_proxy", c.setting, 1);
    clsWinet w(box);
    EXPECT_EQ(w.UseProxy, c.use) << c.setting;
    EXPECT_EQ(w.ProxyServer, c.server) << c.setting;
    EXPECT_EQ(w.ProxyPort, c.port) << c.setting;
  }
  ::unsetenv("http_proxy");
  clsWinet direct(box);
  EXPECT_FALSE(direct.UseProxy);

  winet.ConfigureProxy("http://us%40r:p%3Ass@127.0.0.1:3128");
  EXPECT_EQ(winet.ProxyUserName, "us@r");
  EXPECT_EQ(winet.ProxyPassword, "p:ss");
  EXPECT_THAT(Open("h/"), HasSubstr("Proxy-Authorization: Basic " "dXNAcjpwOnNz" "\r\n"));
  // Dropping the proxy, or a setting without a usable host, drops its credentials:
  // they must never reach the servers themselves.
  for (const char* setting : {"", "http://us%40r:p%3Ass@", "http://u:p@[::1"}) {
    winet.ConfigureProxy("http://us%40r:p%3Ass@127.0.0.1:3128");
    winet.ConfigureProxy(setting);
    EXPECT_FALSE(winet.UseProxy) << setting;
    EXPECT_THAT(Open("h/"), Not(HasSubstr("Authorization"))) << setting;
  }
  winet.ConfigureProxy("127.0.0.1:3128");
  EXPECT_THAT(Open("h/"), Not(HasSubstr("Authorization")));
}

TEST_F(WinetTest, ProxyWithoutPortIsReportedAndNothingConnects) {
  winet.ConfigureProxy("proxy.lan:0");
  winet.OpenURL("dict.example/", "", false);
  EXPECT_TRUE(socket.connects.empty());
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_THAT(box.shown[0].Text, HasSubstr("Error was occurred.\r\nError #: "));
  EXPECT_THAT(box.shown[0].Text, HasSubstr("\r\nDescription: No port"));
  EXPECT_FALSE(winet.Busy());
}

TEST_F(WinetTest, ConnectFailureShowsBoxAndNothingElse) {
  socket.refuse = true;
  winet.OpenURL("dict.example/", "", false);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].Text, "Error was occurred.\r\nError #: 10061\r\nDescription: Connection refused");
  EXPECT_FALSE(winet.Busy());
  EXPECT_TRUE(events.documents.empty());
  EXPECT_THAT(events.log, ElementsAre("box:Vocablar", "failed"));
}

TEST_F(WinetTest, StatusTextsAndProgressAndCloseDelimitedBody) {
  Open("dict.example/a");
  socket.Sent();
  socket.Deliver(Response("200 OK", "Content-Length: 200\r\n", std::string(1, 'x')));
  socket.Deliver(std::string(100, 'x'));  // 101 of 200: 50.5 rounds to 50
  socket.Deliver(std::string(2, 'x'));    // 103: 51.5 rounds to 52
  socket.Deliver(std::string(97, 'x'));   // complete, but without a chain the close ends it
  EXPECT_TRUE(events.documents.empty());
  socket.PeerClose();
  EXPECT_THAT(events.progress, ElementsAre(50, 52, 100));
  EXPECT_THAT(events.status, ElementsAre("Connecting to dict.example", "Sending request",
                                         "Request completed. Waiting for an answer", "Receiving response",
                                         "Receiving response", "Receiving response", "Receiving response"));
  ASSERT_EQ(events.documents.size(), 1u);
  EXPECT_EQ(events.documents[0], std::string(200, 'x'));
  EXPECT_FALSE(winet.Busy());
  // Later events of the finished response do nothing.
  socket.PeerClose();
  EXPECT_EQ(events.documents.size(), 1u);
}

TEST_F(WinetTest, ChainedRequestCarriesTheCookieOnTheSameConnection) {
  std::string first = Open("www.example/cookie", "www.example/search?w=casa", false);
  EXPECT_THAT(first, HasSubstr("Connection: keep-alive\r\n"));
  EXPECT_THAT(first, Not(HasSubstr("Cookie")));
  socket.Deliver(Response("200 OK",
                          "Set-Cookie: A=1; path=/\r\nContent-Length: 5\r\n"
                          "Set-Cookie: SID=xyz; path=/\r\nSet-Cookie: IGNORED\r\n",
                          "fir"));
  EXPECT_EQ(socket.sent.size(), 1u);
  socket.Deliver("st");  // the Content-Length is reached: chain at once
  ASSERT_EQ(socket.sent.size(), 2u);
  EXPECT_EQ(socket.connects.size(), 1u);
  EXPECT_THAT(socket.sent[1], HasSubstr("GET /search?w=casa HTTP/1.1\r\nHost: www.example\r\n"
                                        "Connection: close\r\nCookie: SID=xyz\r\nAccept: */*\r\n"));
  EXPECT_TRUE(events.documents.empty());
  socket.Deliver(Response("200 OK", "Content-Length: 6\r\n", "second"));  // done by length
  EXPECT_THAT(events.documents, ElementsAre("second"));

  // The cookie lives on for a later request that asks for it.
  EXPECT_THAT(Open("www.example/link", "", true), HasSubstr("\r\nCookie: SID=xyz\r\n"));
  socket.Deliver(Response("200 OK", "", "no length"));
  EXPECT_EQ(events.documents.size(), 1u);
  socket.PeerClose();
  EXPECT_EQ(events.documents.back(), "no length");
  // And is not sent unasked, nor to another host.
  EXPECT_THAT(Open("www.example/x"), Not(HasSubstr("Cookie")));
  EXPECT_THAT(Open("http://WWW.example/y", "", true), HasSubstr("\r\nCookie: SID=xyz\r\n"));
  EXPECT_THAT(Open("other.example/y", "", true), Not(HasSubstr("Cookie")));
  winet.ConfigureProxy("127.0.0.1:3128");
  EXPECT_THAT(Open("www.example/z", "", true), HasSubstr("\r\nCookie: SID=xyz\r\n"));
  EXPECT_THAT(Open("other.example/z", "", true), Not(HasSubstr("Cookie")));
}

TEST_F(WinetTest, KeptAliveBodiesEndByTheirLengthOrLastChunk) {
  // An empty cookie page and a chunked search page: neither waits for a close.
  Open("www.example/cookie", "www.example/search", false);
  socket.Deliver(Response("302 Found", "Location: /cookie2\r\nContent-Length: 0\r\n", ""));
  ASSERT_EQ(socket.sent.size(), 2u);
  EXPECT_THAT(socket.sent[1], HasSubstr("GET /cookie2 HTTP/1.1\r\n"));
  socket.Deliver(Response("200 OK", "Set-Cookie: C=1;\r\nTransfer-Encoding: chunked\r\n", "3\r\nabc\r\n"));
  socket.Deliver("0\r\nX-Trailer: t\r\n");
  EXPECT_EQ(socket.sent.size(), 2u);
  socket.Deliver("\r\n");
  ASSERT_EQ(socket.sent.size(), 3u);
  EXPECT_THAT(socket.sent[2], HasSubstr("GET /search HTTP/1.1\r\nHost: www.example\r\nConnection: close\r\nCookie: C=1\r\n"));
  socket.Deliver(Response("200 OK", "Transfer-Encoding: chunked\r\n", "2\r\n\r\n\r\n"));
  EXPECT_TRUE(events.documents.empty());  // "\r\n\r\n" inside a chunk is no end
  socket.Deliver("0\r\n\r\n");
  EXPECT_THAT(events.documents, ElementsAre("\r\n"));
  EXPECT_EQ(socket.connects.size(), 1u);
  EXPECT_TRUE(clsWinet::ChunkedBodyComplete("0\r\n\r\n"));
  EXPECT_FALSE(clsWinet::ChunkedBodyComplete("5\r\nab\r\n\r\n"));
  EXPECT_FALSE(clsWinet::ChunkedBodyComplete("zz\r\n\r\n"));
}

TEST_F(WinetTest, ChainAfterTheServerClosedReconnects) {
  Open("www.example/cookie", "other.example/search", false);
  socket.Deliver(Response("200 OK", "Set-Cookie: K=\nv;\r\n", "chunk-less, no length"));
  socket.PeerClose();  // the first response ends with the connection
  ASSERT_EQ(socket.connects.size(), 2u);
  EXPECT_EQ(socket.connects[1].Host, "other.example");
  socket.Accept();
  // The other host does not get www.example's cookie.
  EXPECT_THAT(socket.sent.back(), HasSubstr("GET /search HTTP/1.1\r\nHost: other.example\r\n"
                                            "Connection: close\r\nAccept: "));

  // A kept-alive connection dropped before the second answer: sent once more.
  Open("www.example/cookie", "www.example/search", false);
  socket.Deliver(Response("200 OK", "Content-Length: 1\r\n", "x"));
  EXPECT_THAT(socket.sent.back(), HasSubstr("\r\nCookie: K=v\r\n"));  // controls dropped
  size_t connects = socket.connects.size();
  socket.PeerClose();
  EXPECT_EQ(socket.connects.size(), connects + 1);
  socket.Accept();
  socket.Deliver(Response("200 OK", "Content-Length: 2\r\n", "ok"));
  EXPECT_EQ(events.documents.back(), "ok");
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(WinetTest, ChunkedBodies) {
  Open("h/");
  socket.Deliver(Response("200 OK", "Transfer-Encoding: chunked\r\n",
                          "4\r\nHola\r\n6;ext=1\r\n mundo\r\n0\r\nTrailer: x\r\n\r\n"));
  socket.PeerClose();
  EXPECT_THAT(events.documents, ElementsAre("Hola mundo"));

  struct Case {
    std::string body, expected;
  } cases[] = {
      {"8000\r\n" + std::string(32768, 'a') + "\r\n0\r\n\r\n", std::string(32768, 'a')},
      {"a\r\nabc", "abc"},                // size beyond the data: what there is
      {"3\r\nabc\r\nzz\r\nmore\r\n", "abc"},  // no hexadecimal digits reads as 0
      {"FFFFFFFFFFFFFFFFFFFF\r\nxy", "xy"},
      {"3", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clsWinet::Dechunk(c.body), c.expected) << c.body.substr(0, 20);
}

TEST_F(WinetTest, OnlyTheRedirectStatusesAreFollowed) {
  struct Case {
    const char* status;
    bool followed;
  } cases[] = {{"300 Multiple Choices", true}, {"301 Moved Permanently", true}, {"302 Found", true},
               {"303 See Other", true},       {"307 Temporary Redirect", true}, {"200 OK", false},
               {"304 Not Modified", false},   {"305 Use Proxy", false},         {"308 Permanent Redirect", false},
               {"404 Not Found", false}};
  for (const Case& c : cases) {
    socket.connects.clear();
    events.documents.clear();
    Open("dict.example/a");
    socket.Deliver(Response(c.status, "Location: http://other.example/moved\r\n", "body"));
    socket.PeerClose();
    if (c.followed) {
      ASSERT_EQ(socket.connects.size(), 2u) << c.status;
      EXPECT_EQ(socket.connects[1].Host, "other.example");
      socket.Accept();
      EXPECT_THAT(socket.sent.back(), HasSubstr("GET /moved HTTP/1.1\r\nHost: other.example\r\n"));
      EXPECT_TRUE(events.documents.empty()) << c.status;
    } else {
      EXPECT_EQ(socket.connects.size(), 1u) << c.status;
      EXPECT_THAT(events.documents, ElementsAre("body")) << c.status;
    }
  }
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(WinetTest, RelativeRedirectOpensANewConnectionWithoutCookie) {
  Open("dict.example/a/b", "", true);
  socket.Deliver(Response("302 Found", "Location: /other?x=1#frag\r\n", ""));
  socket.PeerClose();
  EXPECT_TRUE(events.documents.empty());
  EXPECT_EQ(events.status.back(), "Connecting to dict.example");
  EXPECT_EQ(events.status[events.status.size() - 2], "Redirecting");
  ASSERT_EQ(socket.connects.size(), 2u);
  socket.Accept();
  EXPECT_THAT(socket.sent.back(), HasSubstr("GET /other?x=1 HTTP/1.1\r\nHost: dict.example\r\nConnection: close\r\nAccept"));

  // Through a proxy the base is the URL asked for as well.
  winet.ConfigureProxy("127.0.0.1:3128");
  Open("dict.example/a/b");
  socket.Deliver(Response("301 Moved", "Location: c?d\r\n", ""));
  socket.PeerClose();
  socket.Accept();
  EXPECT_THAT(socket.sent.back(), HasSubstr("GET http://dict.example/a/c?d HTTP/1.1\r\nHost: dict.example\r\n"));
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(WinetTest, RedirectsThatCannotEnd) {
  // A server that always redirects ends in an error after a bounded number.
  Open("loop.example/");
  for (int i = 0; i < 50 && winet.Busy(); ++i) {
    socket.Deliver(Response("307 Again", "Location: /again\r\n", ""));
    socket.PeerClose();
    if (winet.Busy()) socket.Accept();
  }
  EXPECT_FALSE(winet.Busy());
  EXPECT_EQ(socket.connects.size(), 1u + clsWinet::kMaxRedirects);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].Title, "Error");
  EXPECT_THAT(box.shown[0].Text, HasSubstr("more than 10 times"));

  // Targets that resolve to nothing never reach the socket.
  for (std::string location : {"http:///nohost", "https:///nohost", "//", "Location-less"}) {
    box.shown.clear();
    socket.connects.clear();
    Open("dict.example/a");
    socket.Deliver(Response("302 Found", location == "Location-less" ? "" : "Location: " + location + "\r\n", ""));
    socket.PeerClose();
    EXPECT_EQ(socket.connects.size(), 1u) << location;
    ASSERT_EQ(box.shown.size(), 1u) << location;
    EXPECT_EQ(box.shown[0].Title, "Error");
    EXPECT_FALSE(winet.Busy());
    EXPECT_TRUE(events.documents.empty());
  }
}

TEST_F(WinetTest, AuthenticationReportsFollowTheDocument) {
  struct Case {
    std::string status, header, message;
  } cases[] = {
      {"401 Unauthorized", "WWW-Authenticate: Basic realm=\"x\"\r\n",
       "You must provide user name and password to retrieve the resource by that URL."},
      {"401 Unauthorized", "WWW-Authenticate: Digest realm=\"x\"\r\n",
       "This resource requires a Digital Authentication Scheme for the user authorization.\r\n"
       "Sorry, this application does support only for Basic Authentication Scheme."},
      {"407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=x\r\n",
       "You must provide user name and password for the proxy authorization."},
      {"407 Proxy Authentication Required", "Proxy-Authenticate: Basic\r\n",
       "You must provide user name and password for the proxy authorization."},
      {"407 Proxy Authentication Required", "",
       "The proxy server requires the user authorization using a Digital Authentication Scheme.\r\n"
       "Sorry, this application does support only for Basic Authentication Scheme."},
  };
  for (const Case& c : cases) {
    events.log.clear();
    box.shown.clear();
    Open("h/");
    socket.Deliver(Response(c.status, c.header, "denied"));
    socket.PeerClose();
    EXPECT_THAT(events.log, ElementsAre("document", "box:Unauthorized Request")) << c.status;
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].Text, c.message);
    EXPECT_EQ(events.documents.back(), "denied");
  }
}

TEST_F(WinetTest, FailuresEndTheRequestWithoutDocument) {
  Open("h/");
  socket.Deliver("HTTP/1.1 200 OK\r\n");
  socket.events->SocketError(10054, "Connection reset by peer");
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].Title, "Error");
  EXPECT_EQ(box.shown[0].Text, "Error was occurred.\r\nError #: 10054\r\nConnection reset by peer");
  EXPECT_FALSE(socket.open);
  socket.PeerClose();
  EXPECT_TRUE(events.documents.empty());
  EXPECT_EQ(events.failures, 1);

  // Closed before a single byte.
  box.shown.clear();
  Open("h/");
  socket.PeerClose();
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_THAT(box.shown[0].Text, HasSubstr("without sending a response"));

  // Closed inside the header: delivered from the fourth character on.
  Open("h/");
  socket.Deliver("HTTP/1.1 200 OK\r\nContent-");
  socket.PeerClose();
  EXPECT_THAT(events.documents, ElementsAre("P/1.1 200 OK\r\nContent-"));

  // More than the memory bound.
  box.shown.clear();
  Open("h/");
  socket.Deliver(Response("200 OK", "", ""));
  std::string piece(1 << 20, 'z');
  for (int i = 0; i < 40 && winet.Busy(); ++i) socket.Deliver(piece);
  EXPECT_FALSE(winet.Busy());
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_THAT(box.shown[0].Text, HasSubstr("larger than 32 MiB"));
  EXPECT_FALSE(socket.open);
  EXPECT_EQ(events.documents.size(), 1u);
}

TEST_F(WinetTest, HeaderFieldsAreReadLooselyButSafely) {
  // A later Content-Length overrides, text reads as 0, a value beyond 32 bits
  // keeps the earlier one, a fraction rounds to even.
  struct Case {
    std::string headers;
    std::string body;
    bool early;  // complete by length on a cookie request
  } cases[] = {
      {"Content-Length: 9\r\nContent-Length: 3\r\n", "abc", true},
      {"Content-Length: 3\r\nContent-Length: lots\r\n", "abc", false},
      {"Content-Length: 3\r\nContent-Length: 99999999999\r\n", "abc", true},
      {"Content-Length: 3\r\nContent-Length: " + std::string(400, '9') + "\r\n", "abc", true},
      {"Content-Length: 2.5\r\n", "ab", true},
      {"Content-Length: -3\r\n", "abc", false},
      {"Content-Length:3\r\n", "abc", false},
  };
  for (const Case& c : cases) {
    size_t before = events.documents.size();
    Open("h/", "", true);
    socket.Deliver(Response("200 OK", c.headers, c.body));
    EXPECT_EQ(events.documents.size(), before + (c.early ? 1 : 0)) << c.headers;
    socket.PeerClose();
    EXPECT_EQ(events.documents.back(), c.body);
  }
  // A length that only reads as 0 does not end a body whose header came alone.
  for (std::string line : {"Content-Length:3", "Content-Length: lots", "Content-Length: 0\r\nContent-Length: x"}) {
    size_t before = events.documents.size();
    Open("h/", "", true);
    socket.Deliver(Response("200 OK", line + "\r\n", ""));
    EXPECT_EQ(events.documents.size(), before) << line;
    socket.Deliver("abc");
    socket.PeerClose();
    EXPECT_EQ(events.documents.back(), "abc") << line;
  }
  Open("h/", "", true);
  socket.Deliver(Response("200 OK", "Content-Length: 0\r\n", ""));
  EXPECT_EQ(events.documents.back(), "");  // a written 0 does end it
  EXPECT_EQ(clsWinet::StatusCode("HTTP/1.1 2x0 OK\r\n"), 0);
  EXPECT_EQ(clsWinet::StatusCode("HTTP/1.1 30"), 0);
  // Names ignore case; the first line of the name counts.
  EXPECT_EQ(clsWinet::HeaderValue("HTTP/1.1 200\r\nlocation: a\r\nLocation: b\r\n", "Location"), "a");
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(WinetTest, ANewOpenUrlAbandonsTheRequestInProgress) {
  Open("h/first");
  socket.Deliver(Response("200 OK", "Content-Length: 10\r\n", "old"));
  Open("h/second");
  socket.Deliver(Response("200 OK", "", "new"));
  socket.PeerClose();
  EXPECT_THAT(events.documents, ElementsAre("new"));
}

}  // namespace

TEST_F(WinetTest, HeaderNamesInAnyCase) {
  // Servers and proxies that keep HTTP/2's lower case: the body still ends by
  // its length on a kept-alive connection, chunks are still decoded, cookies
  // and redirects still read.
  struct Case {
    std::string headers, body, document;
  } cases[] = {
      {"content-length: 5\r\nset-cookie: S=1; path=/\r\n", "fives", "second"},
      {"CONTENT-LENGTH: 5\r\nSET-COOKIE: S=1;\r\n", "fives", "second"},
      {"transfer-encoding: chunked\r\nset-cookie: S=1;\r\n", "2\r\nab\r\n0\r\n\r\n", "second"},
      {"Transfer-Encoding:  Chunked \r\nSet-Cookie: S=1;\r\n", "2\r\nab\r\n0\r\n\r\n", "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headers);
    socket.sent.clear();
    events.documents.clear();
    Open("www.example/cookie", "www.example/search", false);
    socket.Deliver(Response("200 OK", c.headers, c.body));
    ASSERT_EQ(socket.sent.size(), 2u);  // chained without waiting for a close
    EXPECT_THAT(socket.sent[1], HasSubstr("\r\nCookie: S=1\r\n"));
    socket.Deliver(Response("200 OK", "transfer-encoding: chunked\r\n", "6\r\nsecond\r\n0\r\n\r\n"));
    socket.PeerClose();
    EXPECT_THAT(events.documents, ElementsAre(c.document));  // its chunk sizes gone
  }
  socket.connects.clear();
  Open("www.example/a");
  socket.Deliver(Response("302 Found", "location: /b\r\n", ""));
  socket.PeerClose();
  ASSERT_EQ(socket.connects.size(), 2u);
  socket.Accept();
  EXPECT_THAT(socket.sent.back(), HasSubstr("GET /b HTTP/1.1\r\n"));
}

TEST_F(WinetTest, HttpsTargetsAndRedirectsToThem) {
  struct Case {
    std::string url, host, path, hostLine;
    int port;
  } cases[] = {
      {"https://secure.example/p?q=1", "secure.example", "/p?q=1", "secure.example", 443},
      {"HTTPS://secure.example:8443", "secure.example", "/", "secure.example:8443", 8443},
      {"https://[::1]:9443/x", "::1", "/x", "[::1]:9443", 9443},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    socket.connects.clear();
    std::string request = Open(c.url);
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_TRUE(socket.connects[0].Encrypted);
    EXPECT_EQ(socket.connects[0].Host, c.host);
    EXPECT_EQ(socket.connects[0].Port, c.port);
    EXPECT_THAT(request, ::testing::StartsWith("GET " + c.path + " HTTP/1.1\r\nHost: " + c.hostLine + "\r\n"));
  }
  // A plain page that moved to https: followed on a new, encrypted connection.
  socket.connects.clear();
  Open("www.example/old");
  socket.Deliver(Response("301 Moved Permanently", "Location: https://www.example/new\r\n", ""));
  socket.PeerClose();
  ASSERT_EQ(socket.connects.size(), 2u);
  EXPECT_FALSE(socket.connects[0].Encrypted);
  EXPECT_TRUE(socket.connects[1].Encrypted);
  socket.Accept();
  EXPECT_THAT(socket.sent.back(), HasSubstr("GET /new HTTP/1.1\r\nHost: www.example\r\n"));
  // A relative redirect on https stays on https.
  socket.Deliver(Response("302 Found", "Location: /newer\r\n", ""));
  socket.PeerClose();
  ASSERT_EQ(socket.connects.size(), 3u);
  EXPECT_TRUE(socket.connects[2].Encrypted);
  EXPECT_EQ(socket.connects[2].Port, 443);
  // Through the proxy: a CONNECT first, then TLS with the server's name.
  winet.ConfigureProxy("127.0.0.1:3128");
  EXPECT_EQ(Open("https://secure.example/p"), "CONNECT secure.example:443 HTTP/1.1\r\nHost: secure.example:443\r\n"
                                               "User-Agent: Mozilla/4.0 (compatible; Vocablar)\r\n\r\n");
  EXPECT_FALSE(socket.connects.back().Encrypted);
  socket.Deliver("HTTP/1.1 200 Connection established\r\n\r\n");
  EXPECT_THAT(socket.tlsStarts, ElementsAre("secure.example"));
  socket.Accept();  // the handshake is done
  EXPECT_THAT(socket.sent.back(), ::testing::StartsWith("GET /p HTTP/1.1\r\nHost: secure.example\r\n"));
  EXPECT_TRUE(box.shown.empty());
}
