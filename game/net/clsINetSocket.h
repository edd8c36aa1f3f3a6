#pragma once
// The TCP connections of network play. Implementations deliver every event
// on the user-interface thread, never from inside one of these calls, and
// nothing for a connection after Close().
#include <string>
#include <string_view>

class clsINetSocket;
class clsINetListener;

class clsINetSocketEvents {
 public:
  virtual ~clsINetSocketEvents() = default;
  virtual void SocketConnected(clsINetSocket& socket) = 0;
  // Received data is ready for GetData().
  virtual void SocketDataArrival(clsINetSocket& socket) = 0;
  // The peer closed the connection (everything it sent has been announced).
  virtual void SocketClosed(clsINetSocket& socket) = 0;
  // A failed connection attempt or a broken connection.
  virtual void SocketError(clsINetSocket& socket, int number, const std::string& description) = 0;
};

class clsINetSocket {
 public:
  virtual ~clsINetSocket() = default;
  virtual void SetEvents(clsINetSocketEvents* events) = 0;
  // Drops any connection or attempt; safe at any time.
  virtual void Close() = 0;
  // Starts a connection attempt from a free local port; the outcome arrives
  // as SocketConnected or SocketError (an unknown host included).
  virtual void Connect(const std::string& host, int port) = 0;
  // Takes over the connection the listener announced with requestId; false
  // when that request is gone.
  virtual bool Accept(clsINetListener& listener, int requestId) = 0;
  virtual bool IsConnected() const = 0;
  // Each character is sent as one byte.
  virtual void SendData(std::string_view data) = 0;
  // Everything received and not read yet.
  virtual std::string GetData() = 0;
  // The peer's address in text form ("127.0.0.1"); empty when none.
  virtual std::string RemoteAddress() const = 0;
};

class clsINetListenerEvents {
 public:
  virtual ~clsINetListenerEvents() = default;
  // A peer asks to connect; the handler accepts it on a socket (Accept) or
  // refuses it before returning. A request left alone is refused.
  virtual void ConnectionRequest(int requestId, const std::string& remoteAddress) = 0;
};

class clsINetListener {
 public:
  enum class ListenResult { Listening, AddressInUse, Failed };

  virtual ~clsINetListener() = default;
  virtual void SetEvents(clsINetListenerEvents* events) = 0;
  // Listens on every local address; port 0 picks a free port.
  virtual ListenResult Listen(int port, std::string& errorDescription) = 0;
  virtual void Close() = 0;
  virtual bool IsListening() const = 0;
  // The port listened on; 0 when not listening.
  virtual int LocalPort() const = 0;
  virtual void Refuse(int requestId) = 0;
};
