#include "clsQtTcpSocket.h"

#include <QMetaObject>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "QtText.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// Acknowledges received data at once instead of up to 40 ms later. Servers
// that write an answer in small pieces (dictd does) otherwise wait for each
// acknowledgement before the next piece, which made a lookup take 45 ms
// instead of 1. The kernel leaves the mode again by itself, so it is set
// after every arrival.
void AcknowledgeAtOnce(qintptr descriptor) {
#ifdef TCP_QUICKACK
  if (descriptor < 0) return;
  int on = 1;
  setsockopt(static_cast<int>(descriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
}

// The error numbers users of the program know from its other platform; the
// rest are numbered after Qt's own codes.
int ErrorNumber(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::RemoteHostClosedError: return 10054;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::NetworkError: return 10050;
    case QAbstractSocket::SocketAccessError: return 10013;
    case QAbstractSocket::SocketResourceError: return 10055;
    default: return 20100 + static_cast<int>(error);
  }
}

}  // namespace

clsQtTcpSocket::clsQtTcpSocket(Tls tls, QObject* parent)
    : QObject(parent),
      plain_(tls == Tls::Offered ? std::unique_ptr<QTcpSocket>(new QSslSocket) : std::make_unique<QTcpSocket>()),
      tls_(tls == Tls::Offered ? static_cast<QSslSocket*>(plain_.get()) : nullptr),
      socket_(*plain_) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (active_ && events_) events_->SocketTimer();
  });
  if (tls_) {
    connect(tls_, &QSslSocket::encrypted, this, [this] {
      Later([this] {
        if (events_) events_->SocketConnected();
      });
    });
    connect(tls_, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
      for (const QSslError& e : errors) sslErrors_ << e.errorString();
    });
  }
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    AcknowledgeAtOnce(socket_.socketDescriptor());
    if (encrypted_) return;  // connected once the handshake is done
    Later([this] {
      if (events_) events_->SocketConnected();
    });
  });
  connect(&socket_, &QTcpSocket::readyRead, this, [this] {
    AcknowledgeAtOnce(socket_.socketDescriptor());
    Later([this] { AnnounceData(); });
  });
  connect(&socket_, &QTcpSocket::disconnected, this, [this] { Later([this] { AnnounceClose(); }); });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // An orderly close by the peer is a close, not an error. Over TLS it is
    // the peer's close notice, which ends the stream even while the TCP
    // connection stays open (some servers never close it).
    if (error == QAbstractSocket::RemoteHostClosedError) {
      Later([this] { AnnounceClose(); });
      return;
    }
    int number = ErrorNumber(error);
    std::string description = FromQString(socket_.errorString());
    if (error == QAbstractSocket::SslHandshakeFailedError && !sslErrors_.isEmpty())
      description = "The certificate of " + tlsHost_ + " was refused: " + FromQString(sslErrors_.join("; "));
    else if (encrypted_ && error == QAbstractSocket::SslHandshakeFailedError)
      description = "The encrypted connection to " + tlsHost_ + " failed: " + description;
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

void clsQtTcpSocket::AnnounceClose() {
  AnnounceData();  // whatever came with the close is read first
  if (!active_ || closedAnnounced_) return;
  closedAnnounced_ = true;
  if (events_) events_->SocketClosed();
}

void clsQtTcpSocket::Close() {
  active_ = false;
  timer_.stop();
  socket_.abort();
  // After abort(): the signals it emits itself belong to the old connection.
  ++connection_;
}

bool clsQtTcpSocket::Begin(const std::string& host, int port, int& errorNumber,
                           std::string& errorDescription) {
  Close();
  if (host.empty() || port <= 0 || port > 65535) {
    errorNumber = ErrorNumber(QAbstractSocket::HostNotFoundError);
    errorDescription = host.empty() ? "No host name given." : "Invalid port.";
    return false;
  }
  active_ = true;
  closedAnnounced_ = false;
  sent_ = 0;
  encrypted_ = false;
  sslErrors_.clear();
  tlsHost_ = host;
  return true;
}

bool clsQtTcpSocket::Connect(const std::string& host, int port, int& errorNumber,
                             std::string& errorDescription) {
  if (!Begin(host, port, errorNumber, errorDescription)) return false;
  socket_.connectToHost(ToQString(host), static_cast<quint16>(port));
  return true;
}

bool clsQtTcpSocket::ConnectEncrypted(const std::string& host, int port, int& errorNumber,
                                      std::string& errorDescription) {
  if (!tls_ || !QSslSocket::supportsSsl()) {
    errorNumber = kErrorNoTls;
    errorDescription = "Encrypted connections (https) are not available: no TLS library was found.";
    return false;
  }
  if (!Begin(host, port, errorNumber, errorDescription)) return false;
  encrypted_ = true;
  tls_->setPeerVerifyName(ToQString(host));
  tls_->connectToHostEncrypted(ToQString(host), static_cast<quint16>(port));
  return true;
}

bool clsQtTcpSocket::StartEncryption(const std::string& host) {
  if (!active_ || !tls_ || !QSslSocket::supportsSsl()) return false;
  encrypted_ = true;
  tlsHost_ = host;
  sslErrors_.clear();
  // The name to verify and to send (SNI) is the server's, not the proxy's.
  tls_->setPeerVerifyName(ToQString(host));
  tls_->startClientEncryption();
  return true;
}

void clsQtTcpSocket::AddCaCertificates(const std::string& pem) {
  if (!tls_) return;
  QSslConfiguration config = tls_->sslConfiguration();
  config.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem));
  tls_->setSslConfiguration(config);
}

void clsQtTcpSocket::SendData(std::string_view data) {
  socket_.write(data.data(), static_cast<qint64>(data.size()));
}

void clsQtTcpSocket::StartTimer(int milliseconds) { timer_.start(milliseconds); }

void clsQtTcpSocket::StopTimer() { timer_.stop(); }

std::string clsQtTcpSocket::GetData() {
  QByteArray bytes = socket_.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
