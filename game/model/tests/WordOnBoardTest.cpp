// Words other machines report are traced on the local board.
#include <gtest/gtest.h>

#include <string>

#include "WordOnBoard.h"
#include "clsBoard.h"

namespace {

// K U B R QU / A F R D I / Y I A C N / R S D N O / O R U S M
const std::string kBoard = "KUBRQAFRDIYIACNRSDNOORUSM";

TEST(WordOnBoard, TracesOnlyOverTouchingTilesEachOnce) {
  clsBoard board;
  board.CreateBoard(kBoard);
  const struct {
    const char* word;
    bool traceable;
  } cases[] = {
      {"CARD", true},      {"KUBRINO", true},  // across rows, diagonals included
      {"QUID", true},      {"RAID", true},     // a QU tile gives two letters
      {"DAD", true},                           // two tiles with the same letter
      {"QID", false},                          // the Q tile is QU, never a lone Q
      {"UQID", false},     {"ACAR", false},    // the only C has one A beside it: no tile twice
      {"KUBM", false},                         // M is far from B
      {"ZYZZYVAS", false}, {"card", false},    // letters the board does not have
      {"", false},         {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", false},
      {"CARDCARDCARDCARDC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CanTraceOnBoard(board, c.word), c.traceable) << c.word;
}

TEST(WordOnBoard, AHostileBoardAndWordEndWithoutEndlessSearching) {
  // 23 A tiles between two B corners: every path over the A tiles is open
  // until the last letter, where the two B tiles never touch.
  clsBoard board;
  board.CreateBoard("BAAAAAAAAAAAAAAAAAAAAAAAB");
  EXPECT_FALSE(CanTraceOnBoard(board, std::string(23, 'A') + "BB"));
  EXPECT_TRUE(CanTraceOnBoard(board, "BAAAA"));
  EXPECT_TRUE(CanTraceOnBoard(board, "AAAAB"));
}

}  // namespace
