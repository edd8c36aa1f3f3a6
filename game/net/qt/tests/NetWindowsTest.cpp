// The chat window and the host-address dialog as a player uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "../../../shell/tests/FakeSettingsStore.h"
#include "Language.h"
#include "NetNode.h"
#include "clsGameOptions.h"
#include "frmChat.h"
#include "frmEnterIPAddress.h"

namespace {

struct Players : clsINetPlayerList {
  int NumberOfPlayers() const override { return 1; }
  std::string GetPlayer(int) const override { return "Ana"; }
  bool IsPlayerDisconnected(int) const override { return false; }
  void DisconnectPlayer(int) override {}
};

TEST(NetWindows, HostAddressDialogOffersTheHistoryAndTrimsTheAnswer) {
  nettest::App();
  SetLanguageOffset(kOffsetEnglish);
  clsGameOptions options(std::make_shared<FakeSettingsStore>(), "/tmp");
  options.AddHostAddress("10.0.0.1");
  options.AddHostAddress("host-b");
  for (int round = 0; round < 2; ++round) {  // twice: filled from the settings each time
    frmEnterIPAddress dialog;
    dialog.Fill(options);
    EXPECT_EQ(dialog.windowTitle(), "Enter IP Address");
    ASSERT_EQ(dialog.cboHostAddress().count(), 3);
    EXPECT_EQ(dialog.cboHostAddress().itemText(1), "10.0.0.1");
    EXPECT_EQ(dialog.cboHostAddress().itemText(2), "");
    EXPECT_EQ(dialog.Address(), "host-b");
  }
  std::string address;
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<frmEnterIPAddress*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->cboHostAddress().setEditText("  192.168.1.9 ");
    d->cmdOK().click();
  });
  EXPECT_TRUE(frmEnterIPAddress::Ask(nullptr, options, address));
  EXPECT_EQ(address, "192.168.1.9");
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });  // the close button
  EXPECT_FALSE(frmEnterIPAddress::Ask(nullptr, options, address));
}

TEST(NetWindows, ChatSendsOnEnterShowsPlainTextAndForgetsOnClose) {
  nettest::App();
  SetLanguageOffset(kOffsetEnglish);
  Players players;
  frmChat chat(players, [] { return nullptr; });
  chat.ShowChat();
  EXPECT_EQ(chat.windowTitle(), "MiniChat");
  EXPECT_EQ(chat.cmdSend().text(), "Send");
  EXPECT_FALSE(chat.cmdSend().isEnabled());
  chat.txtMsg().setPlainText("<i>hi</i>");
  EXPECT_TRUE(chat.cmdSend().isEnabled());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&chat.txtMsg(), &enter);
  EXPECT_EQ(chat.txtChatHistory().toPlainText(), "<Ana> <i>hi</i>\n");
  EXPECT_EQ(chat.txtMsg().toPlainText(), "");
  // The box takes no more than a frame carries.
  chat.txtMsg().setPlainText(QString(clsChat::MaxLineLength() + 10, 'x'));
  EXPECT_EQ(chat.txtMsg().toPlainText().size(), clsChat::MaxLineLength());
  chat.resize(300, 50);  // lower than the minimum
  EXPECT_GE(chat.height(), 2000 / 15);
  chat.close();
  EXPECT_FALSE(chat.isVisible());
  EXPECT_EQ(chat.txtChatHistory().toPlainText(), "");
}

}  // namespace
