// The socket adapter on its own, against a server on 127.0.0.1.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "clsQtTcpSocket.h"

namespace {

struct CountingEvents : clsISocketEvents {
  int connected = 0, closed = 0, errors = 0;
  void SocketConnected() override { ++connected; }
  void SocketDataArrival(long) override {}
  void SocketClosed() override { ++closed; }
  void SocketError(int, const std::string&) override { ++errors; }
  void SocketSendProgress(long, long) override {}
  void SocketSendComplete() override {}
};

TEST(QtTcpSocket, ANewConnectionHearsNothingOfTheOneItReplaced) {
  loopback::Server server([](const loopback::Request&) {
    loopback::Reply r;
    r.Silent = true;
    return r;
  });
  clsQtTcpSocket socket;
  CountingEvents events;
  socket.SetEvents(&events);
  int number = 0;
  std::string description;
  ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port(), number, description));
  ASSERT_TRUE(loopback::RunUntil([&] { return events.connected == 1; }));
  // Connecting again while connected drops the first connection silently.
  ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port(), number, description));
  ASSERT_TRUE(loopback::RunUntil([&] { return events.connected == 2; }));
  loopback::RunUntil([] { return false; }, 200);
  EXPECT_EQ(events.closed, 0);
  EXPECT_EQ(events.errors, 0);
}

// A socket made for plain TCP connects as any, and refuses TLS with the
// client's error instead of starting the TLS library.
TEST(QtTcpSocket, APlainSocketConnectsAndRefusesEncryption) {
  loopback::Server server([](const loopback::Request&) {
    loopback::Reply r;
    r.Silent = true;
    return r;
  });
  clsQtTcpSocket socket(clsQtTcpSocket::Tls::None);
  CountingEvents events;
  socket.SetEvents(&events);
  int number = 0;
  std::string description;
  EXPECT_FALSE(socket.ConnectEncrypted("127.0.0.1", server.Port(), number, description));
  EXPECT_EQ(number, clsISocket::kErrorNoTls);
  ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port(), number, description));
  ASSERT_TRUE(loopback::RunUntil([&] { return events.connected == 1; }));
  EXPECT_FALSE(socket.StartEncryption("127.0.0.1"));
  EXPECT_EQ(events.errors, 0);
}

}  // namespace
