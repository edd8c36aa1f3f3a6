#include "clsQtTcpSocket.h"

#include <QMetaObject>

#include "QtText.h"

clsQtTcpSocket::clsQtTcpSocket(QObject* parent) : QObject(parent) {
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    Later([this] {
      if (events_) events_->SocketConnected();
    });
  });
  connect(&socket_, &QTcpSocket::readyRead, this, [this] { Later([this] { AnnounceData(); }); });
  connect(&socket_, &QTcpSocket::disconnected, this, [this] {
    Later([this] {
      AnnounceData();  // whatever came with the close is read first
      if (!active_ || closedAnnounced_) return;
      closedAnnounced_ = true;
      if (events_) events_->SocketClosed();
    });
  });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // An orderly close by the peer is a close, not an error.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    int number = static_cast<int>(error);
    std::string description = FromQString(socket_.errorString());
    Later([this, number, description] {
      if (events_) events_->SocketError(number, description);
    });
  });
  connect(&socket_, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) {
    sent_ += bytes;
    long long sent = sent_, remaining = socket_.bytesToWrite();
    Later([this, sent, remaining] {
      if (!events_) return;
      events_->SocketSendProgress(static_cast<long>(sent), static_cast<long>(remaining));
      if (remaining == 0) events_->SocketSendComplete();
    });
  });
}

clsQtTcpSocket::~clsQtTcpSocket() {
  events_ = nullptr;
  Close();
}

template <typename F>
void clsQtTcpSocket::Later(F step) {
  unsigned connection = connection_;
  QMetaObject::invokeMethod(
      this,
      [this, connection, step] {
        if (connection == connection_ && active_) step();
      },
      Qt::QueuedConnection);
}

void clsQtTcpSocket::AnnounceData() {
  if (!active_) return;
  qint64 n = socket_.bytesAvailable();
  if (n > 0 && events_) events_->SocketDataArrival(static_cast<long>(n));
}

void clsQtTcpSocket::Close() {
  ++connection_;
  active_ = false;
  socket_.abort();
}

bool clsQtTcpSocket::Connect(const std::string& host, int port, int& errorNumber,
                             std::string& errorDescription) {
  Close();
  if (host.empty() || port <= 0 || port > 65535) {
    errorNumber = static_cast<int>(QAbstractSocket::HostNotFoundError);
    errorDescription = host.empty() ? "No host name given." : "Invalid port.";
    return false;
  }
  active_ = true;
  closedAnnounced_ = false;
  sent_ = 0;
  socket_.connectToHost(ToQString(host), static_cast<quint16>(port));
  return true;
}

void clsQtTcpSocket::SendData(std::string_view data) {
  socket_.write(data.data(), static_cast<qint64>(data.size()));
}

std::string clsQtTcpSocket::GetData() {
  QByteArray bytes = socket_.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
