#include "clsQtNetListener.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>

#include "QtText.h"

std::string AddressText(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return FromQString(isV4 ? QHostAddress(v4).toString() : address.toString());
}

std::string LocalIpAddress() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return AddressText(a);
  return "127.0.0.1";
}

clsQtNetListener::clsQtNetListener(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &clsQtNetListener::OnNewConnection);
}

clsQtNetListener::~clsQtNetListener() {
  events_ = nullptr;
  Close();
}

clsINetListener::ListenResult clsQtNetListener::Listen(int port, std::string& errorDescription) {
  Close();
  if (port < 0 || port > 65535) {
    errorDescription = "Invalid port.";
    return ListenResult::Failed;
  }
  if (server_.listen(QHostAddress::Any, static_cast<quint16>(port))) return ListenResult::Listening;
  errorDescription = FromQString(server_.errorString());
  return server_.serverError() == QAbstractSocket::AddressInUseError ? ListenResult::AddressInUse
                                                                      : ListenResult::Failed;
}

void clsQtNetListener::Close() {
  server_.close();
  for (auto& [id, socket] : requests_) {
    socket->abort();
    socket->deleteLater();
  }
  requests_.clear();
}

int clsQtNetListener::LocalPort() const { return server_.isListening() ? server_.serverPort() : 0; }

void clsQtNetListener::Refuse(int requestId) {
  if (QTcpSocket* socket = TakeRequest(requestId)) {
    socket->abort();
    socket->deleteLater();
  }
}

QTcpSocket* clsQtNetListener::TakeRequest(int requestId) {
  auto it = requests_.find(requestId);
  if (it == requests_.end()) return nullptr;
  QTcpSocket* socket = it->second;
  requests_.erase(it);
  return socket;
}

void clsQtNetListener::OnNewConnection() {
  while (server_.hasPendingConnections()) {
    QTcpSocket* socket = server_.nextPendingConnection();
    if (!socket) break;
    const int id = ++nextRequest_;
    requests_[id] = socket;
    if (events_) events_->ConnectionRequest(id, AddressText(socket->peerAddress()));
    // The handler may have closed the listener (and every request) itself.
    Refuse(id);
  }
}
