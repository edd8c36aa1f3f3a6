#pragma once
// clsINetSocket over a QTcpSocket. Qt signals are handed on one event-loop
// turn later, so that no event reaches the processor from inside one of its
// own calls, and signals of a connection since closed are dropped.
#include <QObject>
#include <QTcpSocket>

#include "clsINetSocket.h"

class clsQtNetSocket : public QObject, public clsINetSocket {
  Q_OBJECT
 public:
  explicit clsQtNetSocket(QObject* parent = nullptr);
  ~clsQtNetSocket() override;

  void SetEvents(clsINetSocketEvents* events) override { events_ = events; }
  void Close() override;
  void Connect(const std::string& host, int port) override;
  bool Accept(clsINetListener& listener, int requestId) override;
  bool IsConnected() const override;
  void SendData(std::string_view data) override;
  std::string GetData() override;
  // The peer of the last connection, also after it has closed.
  std::string RemoteAddress() const override;

 private:
  // Makes `socket` the current connection and follows its signals.
  void Adopt(QTcpSocket* socket);
  template <typename F>
  void Later(F step);

  QTcpSocket* socket_ = nullptr;
  clsINetSocketEvents* events_ = nullptr;
  // Kept after the connection is gone, to recognise a returning peer.
  std::string remoteAddress_;
  unsigned connection_ = 0;  // bumped whenever the connection is replaced
};
