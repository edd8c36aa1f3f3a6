#pragma once
// clsISocket over a QTcpSocket. Qt signals are handed on one event-loop turn
// later, so that no event reaches the client from inside one of its own calls,
// and signals of a connection that has since been closed are dropped.
#include <QObject>
#include <QTcpSocket>

#include "clsISocket.h"

class clsQtTcpSocket : public QObject, public clsISocket {
  Q_OBJECT
 public:
  explicit clsQtTcpSocket(QObject* parent = nullptr);
  ~clsQtTcpSocket() override;

  void SetEvents(clsISocketEvents* events) override { events_ = events; }
  void Close() override;
  bool Connect(const std::string& host, int port, int& errorNumber,
               std::string& errorDescription) override;
  void SendData(std::string_view data) override;
  std::string GetData() override;

 private:
  // Runs `step` on a later turn of the event loop if the connection is still
  // the current one.
  template <typename F>
  void Later(F step);
  void AnnounceData();

  QTcpSocket socket_;
  clsISocketEvents* events_ = nullptr;
  unsigned connection_ = 0;  // bumped by Close() and Connect()
  bool active_ = false;
  bool closedAnnounced_ = false;
  long long sent_ = 0;
};
