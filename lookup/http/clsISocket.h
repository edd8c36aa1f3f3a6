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
  // Each character is sent as one byte.
  virtual void SendData(std::string_view data) = 0;
  // All received data not read yet.
  virtual std::string GetData() = 0;
};
