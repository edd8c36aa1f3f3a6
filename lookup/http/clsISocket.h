#pragma once
// The TCP socket the HTTP client drives. Implementations deliver every event
// on the user-interface thread, never from inside one of these calls, and
// deliver nothing for a connection after Close() until the next Connect().
#include <string>
#include <string_view>

class clsISocketEvents {
 public:
  virtual ~clsISocketEvents() = default;
  virtual void SocketConnected() = 0;
  // `bytes` received data are ready for GetData().
  virtual void SocketDataArrival(long bytes) = 0;
  // The peer closed the connection (all received data has been announced).
  virtual void SocketClosed() = 0;
  virtual void SocketError(int number, const std::string& description) = 0;
  virtual void SocketSendProgress(long bytesSent, long bytesRemaining) = 0;
  // Everything given to SendData() has been handed to the network.
  virtual void SocketSendComplete() = 0;
  // The alarm set by StartTimer() has gone off.
  virtual void SocketTimer() {}
};

class clsISocket {
 public:
  virtual ~clsISocket() = default;
  virtual void SetEvents(clsISocketEvents* events) = 0;
  // Drops any connection or attempt; safe to call at any time.
  virtual void Close() = 0;
  // Starts a connection attempt from any free local port. Returns false with
  // an error number and description when the attempt cannot even start;
  // later failures arrive as SocketError.
  virtual bool Connect(const std::string& host, int port, int& errorNumber,
                       std::string& errorDescription) = 0;
  // The same over TLS: SocketConnected comes once the handshake is done and
  // the server's certificate has been verified for `host` against the
  // system's store; a refused certificate arrives as SocketError with the
  // reason. Sockets without TLS refuse the attempt.
  virtual bool ConnectEncrypted(const std::string& host, int port, int& errorNumber,
                                std::string& errorDescription) {
    errorNumber = kErrorNoTls;
    errorDescription = "Encrypted connections (https) are not available.";
    return false;
  }
  // Turns the open connection into a TLS connection to `host` (after a
  // proxy's CONNECT); SocketConnected follows the handshake as above. False
  // when the socket has no TLS.
  virtual bool StartEncryption(const std::string& host) { return false; }
  static constexpr int kErrorNoTls = 20200;

  // An alarm for the time limits of whoever drives the socket: SocketTimer()
  // arrives once, `milliseconds` from now, unless StartTimer() sets it anew
  // or StopTimer() or Close() stops it first. Sockets without a clock never
  // raise it.
  virtual void StartTimer(int milliseconds) {}
  virtual void StopTimer() {}

  // Each character is sent as one byte.
  virtual void SendData(std::string_view data) = 0;
  // All received data not read yet.
  virtual std::string GetData() = 0;
};
