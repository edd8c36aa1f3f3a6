#include "clsQtNetSocket.h"

#include <QMetaObject>

#include "QtText.h"
#include "clsQtNetListener.h"

namespace {

// The error numbers players know from the game's other platform; the rest
// are numbered after Qt's own codes.
int ErrorNumber(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::NetworkError: return 10050;
    case QAbstractSocket::AddressInUseError: return 10048;
    default: return 20100 + static_cast<int>(error);
  }
}

}  // namespace

clsQtNetSocket::clsQtNetSocket(QObject* parent) : QObject(parent) { Adopt(new QTcpSocket(this)); }

clsQtNetSocket::~clsQtNetSocket() {
  events_ = nullptr;
  ++connection_;
  socket_->abort();
}

template <typename F>
void clsQtNetSocket::Later(F step) {
  const unsigned connection = connection_;
  QMetaObject::invokeMethod(
      this,
      [this, connection, step] {
        if (connection == connection_ && events_) step();
      },
      Qt::QueuedConnection);
}

void clsQtNetSocket::Adopt(QTcpSocket* socket) {
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  ++connection_;
  socket_ = socket;
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::connected, this, [this] {
    remoteAddress_ = AddressText(socket_->peerAddress());
    Later([this] { events_->SocketConnected(*this); });
  });
  connect(socket_, &QTcpSocket::readyRead, this, [this] {
    Later([this] {
      if (socket_->bytesAvailable() > 0) events_->SocketDataArrival(*this);
    });
  });
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    Later([this] {
      if (socket_->bytesAvailable() > 0) events_->SocketDataArrival(*this);
      // The data handler may have closed the connection itself.
      if (events_ && socket_->state() != QAbstractSocket::ConnectedState) events_->SocketClosed(*this);
    });
  });
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // A peer's close, orderly or not, arrives as `disconnected`.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    const int number = ErrorNumber(error);
    const std::string description = FromQString(socket_->errorString());
    Later([this, number, description] { events_->SocketError(*this, number, description); });
  });
}

void clsQtNetSocket::Close() {
  ++connection_;
  socket_->abort();
}

void clsQtNetSocket::Connect(const std::string& host, int port) {
  Close();
  if (host.empty() || port <= 0 || port > 65535) {
    const int number = ErrorNumber(QAbstractSocket::HostNotFoundError);
    const std::string description = host.empty() ? "No host name given." : "Invalid port.";
    Later([this, number, description] { events_->SocketError(*this, number, description); });
    return;
  }
  socket_->connectToHost(ToQString(host), static_cast<quint16>(port));
}

bool clsQtNetSocket::Accept(clsINetListener& listener, int requestId) {
  auto* qtListener = dynamic_cast<clsQtNetListener*>(&listener);
  QTcpSocket* accepted = qtListener ? qtListener->TakeRequest(requestId) : nullptr;
  if (!accepted) return false;
  Adopt(accepted);
  remoteAddress_ = AddressText(accepted->peerAddress());
  // Data may have come before the connection was taken over.
  if (accepted->bytesAvailable() > 0) Later([this] { events_->SocketDataArrival(*this); });
  return true;
}

bool clsQtNetSocket::IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void clsQtNetSocket::SendData(std::string_view data) {
  if (IsConnected()) socket_->write(data.data(), static_cast<qint64>(data.size()));
}

std::string clsQtNetSocket::GetData() {
  const QByteArray bytes = socket_->readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string clsQtNetSocket::RemoteAddress() const { return remoteAddress_; }
