#pragma once
// clsINetListener over a QTcpServer (every local address, IPv4 and IPv6).
#include <QObject>
#include <QTcpServer>
#include <map>

#include "clsINetSocket.h"

class QTcpSocket;

class clsQtNetListener : public QObject, public clsINetListener {
  Q_OBJECT
 public:
  explicit clsQtNetListener(QObject* parent = nullptr);
  ~clsQtNetListener() override;

  void SetEvents(clsINetListenerEvents* events) override { events_ = events; }
  ListenResult Listen(int port, std::string& errorDescription) override;
  void Close() override;
  bool IsListening() const override { return server_.isListening(); }
  int LocalPort() const override;
  void Refuse(int requestId) override;

  // Hands over the connection of a request; nullptr when it is gone.
  QTcpSocket* TakeRequest(int requestId);

 private:
  void OnNewConnection();

  QTcpServer server_;
  clsINetListenerEvents* events_ = nullptr;
  std::map<int, QTcpSocket*> requests_;
  int nextRequest_ = 0;
};

// An address text as the game shows and compares it: IPv4 in dotted form
// also when it came as an IPv4-mapped IPv6 address.
std::string AddressText(const class QHostAddress& address);
// The machine's first non-loopback IPv4 address ("127.0.0.1" when none).
std::string LocalIpAddress();
