// Network games between whole machines on loopback: ready, deal, masked
// and unique words, results, tournaments, cancelling, lost players.
#include <gtest/gtest.h>

#include "Language.h"
#include "NetGameFakes.h"
#include "StringTable.h"

namespace {

using netgame::Machine;
using netgame::RunUntil;

// CARD, KUBRINO, QUID and RAID can be traced on it.
const std::string kBoard = "KUBRQAFRDIYIACNRSDNOORUSM";

struct NetworkGameTest : ::testing::Test {
  std::vector<std::unique_ptr<Machine>> m;

  void SetUp() override { SetLanguageOffset(kOffsetEnglish); }
  // A host and guests, all in every player list.
  void Start(int guests) {
    m.push_back(std::make_unique<Machine>("Hana"));
    ASSERT_TRUE(m[0]->net->StartAsHost());
    m[0]->net->SetDeal([](clsBoard& b) { b.CreateBoard(kBoard); });
    const char* names[] = {"Gus", "Gia", "Gil"};
    for (int g = 0; g < guests; ++g) {
      m.push_back(std::make_unique<Machine>(names[g], m[0]->Port()));
      ASSERT_TRUE(m.back()->net->Join("127.0.0.1"));
      const int n = g + 2;
      ASSERT_TRUE(RunUntil([&] {
        for (auto& x : m)
          if (x->net->PlayerList().NumberOfPlayers() != n) return false;
        return true;
      }));
    }
  }
  Machine& operator[](int i) { return *m[i]; }
  // Everybody presses Ready; the host deals when the last one has.
  void AllReady() {
    for (int i = static_cast<int>(m.size()) - 1; i >= 0; --i) m[i]->net->ReadyPressed();
    ASSERT_TRUE(RunUntil([&] {
      for (auto& x : m)
        if (!x->session->Status().gameinprogress) return false;
      return true;
    }));
  }
  void AllTimeUp() {
    for (auto& x : m) x->TimeUp();
  }
  bool ResultsEverywhere() {
    return RunUntil([&] {
      for (auto& x : m)
        if (!x->session->Menus().Solver) return false;
      return true;
    });
  }
  void SetOptions(bool masked, bool unique, int tournament = 0, int limit = 200) {
    clsGameOptions& o = m[0]->session->Options();
    o.SetMaskedWords(masked);
    o.SetScoreUniqueWords(unique);
    o.SetTournamentMode(tournament);
    o.SetScoreLimit(limit);
    o.SetDuration(2);
  }
};

TEST_F(NetworkGameTest, AGameWithMaskedAndUniqueWordsOnTwoMachines) {
  Start(1);
  EXPECT_EQ(m[1]->view.status, "Connection Established");
  EXPECT_EQ(m[1]->view.names[1], "Hana");
  EXPECT_EQ(m[0]->view.names[1], "Gus");
  SetOptions(true, true);
  m[1]->session->Options().SetDuration(5);  // the host's set-up wins
  AllReady();
  EXPECT_EQ(m[1]->session->Board().SerializeBoard(), kBoard);
  EXPECT_EQ(m[1]->session->Options().Duration(), 2);
  EXPECT_FALSE(m[0]->net->Link().IsListening());

  m[0]->Type("CARD");
  m[0]->Type("KUBRINO");
  m[1]->Type("QUID");
  m[1]->Type("CARD");
  ASSERT_TRUE(RunUntil([&] { return m[0]->Rows(1).size() == 2 && m[1]->Rows(1).size() == 2; }));
  // The others' words stay masked; a shared word is marked at once.
  EXPECT_EQ(m[0]->Rows(1), (std::vector<std::string>{"********", "********/led1"}));
  EXPECT_EQ(m[0]->Rows(0), (std::vector<std::string>{"CARD/led2", "KUBRINO"}));
  EXPECT_EQ(m[1]->Rows(0), (std::vector<std::string>{"QUID", "CARD/led2"}));
  EXPECT_EQ(m[0]->view.scores.back(), 5);  // the unique-word score

  m[0]->TimeUp();
  EXPECT_FALSE(m[0]->session->Menus().Solver);  // the guest is still playing
  m[1]->TimeUp();
  ASSERT_TRUE(ResultsEverywhere());
  EXPECT_EQ(m[0]->Rows(1), (std::vector<std::string>{"QUID", "CARD/led1"}));
  EXPECT_EQ(m[1]->Rows(1), (std::vector<std::string>{"CARD/led1", "KUBRINO"}));
  // rank, name, score, total, words, total words, sc/wd, tsc/wd, 11, 5, 3, 2, 1
  EXPECT_EQ(m[0]->table.Line(1), "1|Hana|5|5|1|1|5|5|0|1|0|0|0");
  EXPECT_EQ(m[0]->table.Line(2), "2|Gus|1|1|1|1|1|1|0|0|0|0|1");
  EXPECT_EQ(m[1]->table.Line(1), "2|Gus|1|1|1|1|1|1|0|0|0|0|1");
  EXPECT_EQ(m[1]->table.Line(2), "1|Hana|5|5|1|1|5|5|0|1|0|0|0");
  EXPECT_TRUE(m[1]->session->Menus().ReadyEnabled);
  // Only the host deals: a guest's New would start a game nobody else plays.
  EXPECT_FALSE(m[1]->session->Menus().New);
}

TEST_F(NetworkGameTest, WithoutMaskingSharedWordsAreMarkedAfterTheTotals) {
  Start(1);
  SetOptions(false, true);
  AllReady();
  m[0]->Type("CARD");
  m[1]->Type("CARD");
  m[1]->Type("RAID");
  ASSERT_TRUE(RunUntil([&] { return m[0]->session->Wordlist(1)->GetWordCount() == 2; }));
  EXPECT_TRUE(m[0]->Rows(1).empty());  // not shown at all while playing
  AllTimeUp();
  ASSERT_TRUE(ResultsEverywhere());
  EXPECT_EQ(m[0]->Rows(0), (std::vector<std::string>{"CARD/led2"}));
  EXPECT_EQ(m[0]->Rows(1), (std::vector<std::string>{"CARD/led1", "RAID"}));
  EXPECT_EQ(m[0]->net->PlayerList().GetTotalScore(1), 1);  // entered before the marking
  EXPECT_EQ(m[0]->net->PlayerList().GetTotalScore(2), 2);
}

TEST_F(NetworkGameTest, ATournamentGoesToExtraTimeOnATieAndEndsWithOneLeader) {
  Start(1);
  SetOptions(false, false, 1, 0);
  AllReady();
  m[0]->Type("CARD");
  m[1]->Type("CARD");
  AllTimeUp();
  ASSERT_TRUE(ResultsEverywhere());
  for (auto& x : m) {
    EXPECT_EQ(x->view.winnerText[0], "EXTRA TIME");
    EXPECT_EQ(x->view.winnerText[1], "");
  }
  AllReady();  // totals carry on
  m[0]->Type("RAID");
  AllTimeUp();
  ASSERT_TRUE(ResultsEverywhere());
  for (auto& x : m) {
    EXPECT_EQ(x->view.winnerText[0], "Hana won!!!");
    EXPECT_EQ(x->view.winnerText[1], "END OF TOURNAMENT");
  }
  EXPECT_EQ(m[1]->net->PlayerList().GetTotalScore(2), 2);
  AllReady();  // a new tournament
  EXPECT_EQ(m[1]->net->PlayerList().GetTotalScore(2), 0);
  EXPECT_EQ(m[0]->view.winnerText[0], "");
}

TEST_F(NetworkGameTest, APlayerWhoLeavesDuringAGameHoldsNothingBack) {
  Start(2);
  SetOptions(true, false);
  AllReady();
  m[2]->Type("QUID");
  ASSERT_TRUE(RunUntil([&] { return m[1]->session->Wordlist(2)->GetWordCount() == 1; }));
  m[2].reset();  // Gia leaves
  ASSERT_TRUE(RunUntil([&] {
    return m[0]->net->PlayerList().IsPlayerDisconnected(3) && m[1]->net->PlayerList().IsPlayerDisconnected(3);
  }));
  m[0]->TimeUp();
  m[1]->TimeUp();
  ASSERT_TRUE(RunUntil([&] { return m[0]->session->Menus().Solver && m[1]->session->Menus().Solver; }));
  EXPECT_EQ(m[1]->net->PlayerList().GetTotalScore(3), 1);  // what arrived still counts
  EXPECT_EQ(m[1]->table.Color(3, clsPlayerList::kName), clsPlayerList::kCyan);  // a lost leader
  // The two who stayed play on without waiting for the third's Ready.
  m[1]->net->ReadyPressed();
  m[0]->net->ReadyPressed();
  EXPECT_TRUE(RunUntil([&] { return m[0]->session->Status().gameinprogress && m[1]->session->Status().gameinprogress; }));
}

TEST_F(NetworkGameTest, ADisconnectHandledWhileTheResultsComeInGoesOfflineSafely) {
  Start(1);
  SetOptions(false, false);
  m[0]->session->Options().SetShowSolver(true);
  AllReady();
  // The Disconnect click is handled while the window lets events run before
  // the solver, inside the handling of the guest's game-over message.
  m[0]->view.pendingEvents = [&] { m[0]->net->Disconnect(); };
  m[0]->TimeUp();
  m[1]->TimeUp();
  ASSERT_TRUE(RunUntil([&] { return m[0]->net->Processor() == nullptr; }));
  EXPECT_TRUE(m[0]->session->Menus().Solver);
  EXPECT_TRUE(m[0]->session->Menus().StartAsHost);
  EXPECT_FALSE(m[0]->session->Status().InternetGame);
  netgame::RunUntil([] { return false; }, 100);
}

TEST_F(NetworkGameTest, GuestsWhoLoseTheHostStillSeeTheirResults) {
  Start(2);
  SetOptions(true, false);
  AllReady();
  m[1]->Type("CARD");
  ASSERT_TRUE(RunUntil([&] { return m[2]->session->Wordlist(2)->GetWordCount() == 1; }));
  m[0].reset();  // the host goes: nobody relays any more
  ASSERT_TRUE(RunUntil([&] {
    return m[1]->net->PlayerList().IsPlayerDisconnected(2) && m[2]->net->PlayerList().IsPlayerDisconnected(2);
  }));
  m[1]->TimeUp();
  m[2]->TimeUp();
  EXPECT_TRUE(m[1]->session->Menus().Solver);
  EXPECT_TRUE(m[2]->session->Menus().Solver);
  EXPECT_EQ(m[2]->net->PlayerList().GetTotalScore(3), 1);
}

TEST_F(NetworkGameTest, TheHostCancelsAndClearsTheScores) {
  Start(1);
  SetOptions(true, false);
  AllReady();
  m[1]->Type("CARD");
  m[0]->net->CancelCommand();
  ASSERT_TRUE(RunUntil([&] { return !m[1]->session->Status().gameinprogress; }));
  EXPECT_EQ(m[1]->view.status, "GAME CANCELLED");
  EXPECT_TRUE(m[1]->session->Menus().ReadyEnabled);
  EXPECT_FALSE(m[1]->session->Menus().New);
  AllReady();
  m[1]->Type("CARD");
  AllTimeUp();
  ASSERT_TRUE(ResultsEverywhere());
  EXPECT_EQ(m[1]->net->PlayerList().GetTotalScore(1), 1);
  m[0]->net->ClearAllScores();
  ASSERT_TRUE(RunUntil([&] { return m[1]->net->PlayerList().GetTotalScore(1) == 0; }));
  // Offline again: nothing of the host's commands is left on.
  m[0]->net->Disconnect();
  const clsMenuStates& menus = m[0]->session->Menus();
  EXPECT_FALSE(menus.Clear);
  EXPECT_FALSE(menus.Disconnect || menus.Chat || menus.ReadyVisible);
  EXPECT_TRUE(menus.New && menus.StartAsHost && menus.Join);
}

TEST_F(NetworkGameTest, ReadyAloneDealsNothingAndChatReachesTheOthers) {
  Start(0);
  m[0]->net->ReadyPressed();
  EXPECT_FALSE(m[0]->session->Status().gameinprogress);
  EXPECT_TRUE(m[0]->view.green[0]);
  EXPECT_EQ(m[0]->view.status, "Waiting for players...");
  m.push_back(std::make_unique<Machine>("Gus", m[0]->Port()));
  ASSERT_TRUE(m[1]->net->Join("127.0.0.1"));
  // The newcomer learns that the host is ready.
  ASSERT_TRUE(RunUntil([&] { return m[1]->net->PlayerList().PlayerReady(2); }));
  EXPECT_EQ(m[1]->view.status, "Hana is ready");
  EXPECT_TRUE(m[1]->view.green[1]);
  m[1]->net->Processor()->SendChatMessage("hola");
  ASSERT_TRUE(RunUntil([&] { return !m[0]->view.chat.empty(); }));
  EXPECT_EQ(m[0]->view.chat, (std::vector<std::string>{"2:hola"}));
  m[1]->net->ReadyPressed();
  EXPECT_TRUE(RunUntil([&] { return m[1]->session->Status().gameinprogress; }));
}

TEST_F(NetworkGameTest, FailedHostingAndJoiningGoBackOffline) {
  Start(0);
  Machine second("Other", m[0]->Port());
  EXPECT_FALSE(second.net->StartAsHost());
  EXPECT_EQ(second.view.messages, (std::vector<std::string>{LoadText(128)}));
  EXPECT_TRUE(second.view.menus.StartAsHost);
  EXPECT_TRUE(second.view.menus.Join);
  EXPECT_FALSE(second.session->Status().InternetGame);

  m[0]->net->Disconnect();  // nobody listens any more
  EXPECT_TRUE(second.net->Join(" 127.0.0.1\t"));  // as a command line may give it
  EXPECT_EQ(second.view.status, "Connecting...");
  ASSERT_TRUE(RunUntil([&] { return second.view.status == "Connection Failed"; }));
  ASSERT_EQ(second.view.messages.size(), 2u);
  EXPECT_EQ(second.view.messages[1].rfind("Communication error: ", 0), 0u);
  EXPECT_EQ(second.net->Processor(), nullptr);
  EXPECT_TRUE(second.view.menus.New);
  EXPECT_TRUE(second.view.menus.Join);
  EXPECT_EQ(second.session->Options().LatestHostAddresses(0), "127.0.0.1");
}

TEST_F(NetworkGameTest, APlayerTurnedAwayByAFullGameGoesBackOffline) {
  Start(3);
  Machine fifth("Fifi", m[0]->Port());
  ASSERT_TRUE(fifth.net->Join("127.0.0.1"));
  ASSERT_TRUE(RunUntil([&] { return fifth.view.status == LoadText(134); }));
  ASSERT_EQ(fifth.view.messages.size(), 1u);
  EXPECT_EQ(fifth.view.messages[0].rfind("Communication error: ", 0), 0u);
  EXPECT_EQ(fifth.net->Processor(), nullptr);
  EXPECT_TRUE(fifth.view.menus.Join);
  EXPECT_FALSE(fifth.view.menus.Disconnect);
  EXPECT_FALSE(fifth.session->Status().InternetGame);
  EXPECT_EQ(m[0]->net->PlayerList().NumberOfPlayers(), 4);
}

}  // namespace
