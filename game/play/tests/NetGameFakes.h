#pragma once
// Whole machines of a network game without a display: a session with a
// recording window and a hand-moved clock, its network game on real
// loopback sockets.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenLayout.h"
#include "clsGameSession.h"
#include "clsIGameClock.h"
#include "clsINetGameView.h"
#include "clsISettingsStore.h"
#include "clsISolverObserver.h"
#include "clsMemoryListView.h"
#include "clsMemoryPlayerTable.h"
#include "clsNetworkGame.h"
#include "clsQtNetListener.h"
#include "clsQtNetSocket.h"

namespace netgame {

inline void App() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
  }
}

inline bool RunUntil(const std::function<bool()>& done, int ms = 10000) {
  App();
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

class MapStore : public clsISettingsStore {
 public:
  std::optional<std::string> Read(const std::string& s, const std::string& k) const override {
    auto it = values.find(s + "/" + k);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& s, const std::string& k, const std::string& v) override { values[s + "/" + k] = v; }
  std::map<std::string, std::string> values;
};

class ManualClock : public clsIGameClock {
 public:
  int32_t TickCount() const override { return now; }
  void StartTimer() override { running = true; }
  void StopTimer() override { running = false; }
  bool TimerRunning() const override { return running; }
  int32_t now = 1000;
  bool running = false;
};

class NullSolverWindow : public clsISolverObserver {
 public:
  clsIListView* SolverListView() override { return &rows; }
  void SolverStarted() override { rows.RemoveAllRows(); }
  void SolverFinished(int, int32_t) override {}
  clsMemoryListView rows;
};

class View : public clsISessionView, public clsINetGameView {
 public:
  void DrawBoard() override {}
  void DrawSelectedLetter(int, const std::string&) override {}
  void SetStatusText(const std::string& text) override { status = text; }
  void PlayGameSound(enmGameSound) override {}
  void ShowScore(int32_t score) override { shownScore = score; }
  void SendWord(const std::string&) override {}
  clsTileBounds TileBounds(int index) const override {
    const clsTwipsRect r = layout::LetterTile(index);
    return {r.Left, r.Top, r.Width, r.Height};
  }
  void ShowTimeLeft(int) override {}
  void MenuStatesChanged(const clsMenuStates& s) override { menus = s; }
  enmAnswer AskYesNoCancel(const std::string&) override { return enmAnswer::Yes; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ArrangeScreen() override { ++arranged; }
  bool WinnerPanelVisible(int panel) const override { return !winner[panel].empty(); }
  void ShowWinnerPanel(int panel, const std::string& text) override { winner[panel] = text; }
  void HideWinnerPanels() override { winner[0].clear(), winner[1].clear(); }
  void FocusBoard() override {}
  void LetPendingEventsRun() override {}
  clsISolverObserver* SolverWindow() override { return &solver; }
  bool SolverWindowHasRows() const override { return false; }
  void ShowSolverWindow() override {}
  void HideSolverWindow() override {}
  void ShowPath(const std::vector<int>&) override {}

  clsIListView* WordListView(int slot) override { return &lists[slot]; }
  void ShowPlayerName(int slot, const std::string& name) override { names[slot] = name; }
  void SetPlayerNameReady(int slot, bool ready) override { green[slot] = ready; }
  void ShowChat() override { chatShown = true; }
  bool ChatVisible() const override { return chatShown; }
  void ChatAddText(int player, const std::string& msg) override { chat.push_back(std::to_string(player) + ":" + msg); }

  std::string status;
  int32_t shownScore = 0;
  clsMenuStates menus;
  std::vector<std::string> messages, chat;
  int arranged = 0;
  std::string winner[2];
  NullSolverWindow solver;
  std::array<clsMemoryListView, 4> lists;
  std::array<std::string, 4> names;
  std::array<bool, 4> green{};
  bool chatShown = false;
};

// Sockets need the application object before they are made.
struct WithApp {
  WithApp() { App(); }
};

// One machine.
struct Machine : WithApp {
  explicit Machine(const std::string& nick, int port = 0) {
    store->values["Options/Dictionary"] = "mini";
    store->values["Options/NickName"] = nick;
    session = std::make_unique<clsGameSession>(view, clock, store, KB_TEST_DATA_DIR);
    session->Load("machine");
    session->LoadLexicon();
    session->BindOwnList(&view.lists[0]);
    session->Options().SetShowSolver(false);
    session->Options().SetServerPort(port);  // 0: any free port
    net = std::make_unique<clsNetworkGame>(*session, view, table, listener,
                                           [] { return std::make_unique<clsQtNetSocket>(); });
  }
  ~Machine() {
    net.reset();
    session.reset();
  }
  void Type(const std::string& word) {
    for (char c : word) session->KeyPress(static_cast<unsigned char>(c));
    session->KeyPress(13);
  }
  void TimeUp() {
    clock.now += session->Options().Duration() * 60000 + 1000;
    session->OnTimer();
  }
  int Port() const { return net->Link().ListenPort(); }
  std::vector<std::string> Rows(int slot) const {
    std::vector<std::string> r;
    for (const auto& row : view.lists[slot].Rows()) r.push_back(row.Text + (row.Icon.empty() ? "" : "/" + row.Icon));
    return r;
  }

  View view;
  ManualClock clock;
  std::shared_ptr<MapStore> store = std::make_shared<MapStore>();
  clsMemoryPlayerTable table;
  clsQtNetListener listener;
  std::unique_ptr<clsGameSession> session;
  std::unique_ptr<clsNetworkGame> net;
};

}  // namespace netgame
