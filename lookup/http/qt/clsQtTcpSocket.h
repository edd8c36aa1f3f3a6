#pragma once
// clsISocket over a QSslSocket: plain TCP, or TLS with the server's
// certificate verified against the system's store (never ignored: a refused
// certificate is an error with the reasons). Qt signals are handed on one
// event-loop turn later, so that no event reaches the client from inside one
// of its own calls, and signals of a connection that has since been closed
// are dropped. A socket made for plain TCP only never starts the TLS library
// (that takes several milliseconds, more than a whole DICT lookup).
#include <QObject>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "clsISocket.h"

class clsQtTcpSocket : public QObject, public clsISocket {
  Q_OBJECT
 public:
  enum class Tls { Offered, None };
  explicit clsQtTcpSocket(QObject* parent = nullptr) : clsQtTcpSocket(Tls::Offered, parent) {}
  explicit clsQtTcpSocket(Tls tls, QObject* parent = nullptr);
  ~clsQtTcpSocket() override;

  void SetEvents(clsISocketEvents* events) override { events_ = events; }
  void Close() override;
  bool Connect(const std::string& host, int port, int& errorNumber,
               std::string& errorDescription) override;
  bool ConnectEncrypted(const std::string& host, int port, int& errorNumber,
                        std::string& errorDescription) override;
  bool StartEncryption(const std::string& host) override;
  void SendData(std::string_view data) override;
  void StartTimer(int milliseconds) override;
  void StopTimer() override;
  // Certificates (PEM) trusted besides the system's store, by this socket only.
  void AddCaCertificates(const std::string& pem);
  std::string GetData() override;

 private:
  // Runs `step` on a later turn of the event loop if the connection is still
  // the current one.
  template <typename F>
  void Later(F step);
  void AnnounceData();
  // The peer ended the stream: the data still pending, then SocketClosed once.
  void AnnounceClose();
  // Drops the old connection and checks the target; false with the error.
  bool Begin(const std::string& host, int port, int& errorNumber, std::string& errorDescription);

  std::unique_ptr<QTcpSocket> plain_;
  QSslSocket* tls_ = nullptr;  // plain_ itself when TLS is offered
  QTcpSocket& socket_;
  QTimer timer_;
  bool encrypted_ = false;  // SocketConnected waits for the TLS handshake
  std::string tlsHost_;
  QStringList sslErrors_;
  clsISocketEvents* events_ = nullptr;
  unsigned connection_ = 0;  // bumped by Close() and Connect()
  bool active_ = false;
  bool closedAnnounced_ = false;
  long long sent_ = 0;
};
