#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ModelTestFakes.h"
#include "clsMemoryListView.h"
#include "clsWordlist.h"

namespace {

class IconList : public clsIIconList {};

std::vector<std::string> Column(const clsMemoryListView& v, std::string clsMemoryListView::Row::*field) {
  std::vector<std::string> out;
  for (const auto& r : v.Rows()) out.push_back(r.*field);
  return out;
}

using Strings = std::vector<std::string>;
using Counts = std::array<int32_t, 5>;

}  // namespace

TEST(WordlistScore, ClassesAndScoreText) {
  struct Case {
    int32_t score;
    int slot;
    const char* text;
  } cases[] = {{1, 0, " 1"}, {2, 1, " 2"}, {3, 2, " 3"}, {5, 3, " 5"}, {11, 4, "11"},
               {0, 0, " 0"}, {4, 0, " 4"}, {16, 0, "16"}, {65536, 0, "65536"}};
  for (const Case& c : cases) {
    EXPECT_EQ(clsWordlist::ScoreCategory(c.score), c.slot) << c.score;
    EXPECT_EQ(clsWordlist::ScoreText(c.score), c.text) << c.score;
  }
}

TEST(WordlistAdd, VisibleMaskedOrNoRowAndTotals) {
  auto masked = MakeOptions(true);
  auto open = MakeOptions(false);
  clsMemoryListView view;
  clsWordlist list;
  list.lstView(&view);

  list.AddWord("CASA", true, *masked);       // 1
  list.AddWord("PERRO", false, *masked);     // 2, masked row
  list.AddWord("GATITOS", false, *open);     // 5, no row
  list.AddWord("QUESO", true, *masked);      // 5 characters: 2
  list.AddWord("ABCDEFGHIJKL", true, *masked);  // 11
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Text),
            (Strings{"CASA", "********", "QUESO", "ABCDEFGHIJKL"}));
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Tag), (Strings{"CASA", "PERRO", "QUESO", "ABCDEFGHIJKL"}));
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Score), (Strings{" 1", "", " 2", "11"}));
  EXPECT_EQ(view.LastVisibleRow(), 4);

  EXPECT_EQ(list.GetWordCount(), 5);
  EXPECT_EQ(list.GetWord(3), "GATITOS");
  EXPECT_EQ(list.GetWord(0), "");
  EXPECT_EQ(list.GetWord(6), "");
  EXPECT_EQ(list.score(), 21);
  EXPECT_EQ(list.ScoreUnique(), 21);
  EXPECT_EQ(list.UniqueWords(), 5);
  EXPECT_EQ(list.GetWordCountArray(), (Counts{1, 2, 0, 1, 1}));
  EXPECT_FALSE(list.NotInList("PERRO"));
  EXPECT_TRUE(list.NotInList("perro"));
  EXPECT_TRUE(list.NotInList("PERR"));
}

TEST(WordlistAdd, DoublingTableScoresLongWordsAndCountsInSlotZero) {
  auto doubling = MakeOptions(true, 1);
  clsWordlist list;  // no view bound: words still count
  list.AddWord("ABCD", true, *doubling);
  list.AddWord(std::string(15, 'A'), true, *doubling);
  list.AddWord(std::string(18, 'A'), true, *doubling);
  list.AddWord(std::string(40, 'A'), true, *doubling);
  EXPECT_EQ(list.score(), 16 + 32768 + 65536 + 65536);
  EXPECT_EQ(list.GetWordCountArray(), (Counts{4, 0, 0, 0, 0}));
  // Standard table: very long and very short words take the nearest entry.
  auto standard = MakeOptions(true, 0);
  clsWordlist other;
  other.AddWord(std::string(30, 'A'), true, *standard);
  other.AddWord("AB", true, *standard);
  EXPECT_EQ(other.score(), 12);
}

TEST(WordlistShow, RevealsMaskedRowsOrAddsRows) {
  auto masked = MakeOptions(true);
  clsMemoryListView view;
  clsWordlist list;
  list.lstView(&view);
  list.AddWord("PERRO", false, *masked);
  list.AddWord("GATO", false, *masked);
  list.ShowWords(*masked);
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Text), (Strings{"PERRO", "GATO"}));
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Score), (Strings{" 2", " 1"}));
  EXPECT_EQ(view.Repaints(), 1);

  auto open = MakeOptions(false);
  clsMemoryListView view2;
  clsWordlist hidden;
  hidden.lstView(&view2);
  hidden.AddWord("PERRO", false, *open);
  hidden.AddWord("GATITOS", false, *open);
  EXPECT_EQ(view2.RowCount(), 0);
  hidden.ShowWords(*open);
  EXPECT_EQ(Column(view2, &clsMemoryListView::Row::Text), (Strings{"PERRO", "GATITOS"}));
  EXPECT_EQ(Column(view2, &clsMemoryListView::Row::Score), (Strings{" 2", " 5"}));
}

class WordlistMarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.SetSmallIcons(&icons);
    mine.lstView(&view);
    for (const char* w : {"CASA", "PERRO", "GATITOS"}) mine.AddWord(w, true, *options);
    for (const char* w : {"PERRO", "GATITOS", "LORO"}) theirs.AddWord(w, true, *options);
  }

  std::unique_ptr<clsGameOptions> options = MakeOptions();
  IconList icons;
  clsMemoryListView view;
  clsWordlist mine, theirs;
};

TEST_F(WordlistMarkTest, IconListIsTakenOutUntilWordsAreMarked) {
  EXPECT_EQ(view.SmallIcons(), nullptr);
  mine.MarkDuplicates(theirs, 3);
  EXPECT_EQ(view.SmallIcons(), &icons);
  mine.Clear();
  EXPECT_EQ(view.SmallIcons(), nullptr);
  {
    clsWordlist temporary;
    temporary.lstView(&view);  // the view has no icons now: nothing remembered
  }
  EXPECT_EQ(view.SmallIcons(), nullptr);
}

TEST_F(WordlistMarkTest, DestroyingOrRebindingPutsIconsBack) {
  {
    clsMemoryListView other;
    other.SetSmallIcons(&icons);
    clsWordlist list;
    list.lstView(&other);
    EXPECT_EQ(other.SmallIcons(), nullptr);
    list.lstView(&view);
    EXPECT_EQ(other.SmallIcons(), &icons);
  }
  clsMemoryListView solo;
  solo.SetSmallIcons(&icons);
  {
    clsWordlist list;
    list.lstView(&solo);
    EXPECT_EQ(solo.SmallIcons(), nullptr);
  }
  EXPECT_EQ(solo.SmallIcons(), &icons);
}

TEST_F(WordlistMarkTest, SharedWordsLoseTheirUniqueScoreOnce) {
  mine.MarkDuplicates(theirs, 3);
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Icon), (Strings{"", "led3", "led3"}));
  EXPECT_EQ(mine.score(), 8);
  EXPECT_EQ(mine.ScoreUnique(), 1);
  EXPECT_EQ(mine.UniqueWords(), 1);
  EXPECT_EQ(mine.GetWordCountArray(), (Counts{1, 0, 0, 0, 0}));

  mine.MarkDuplicates(theirs, 3);
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Icon), (Strings{"", "led", "led"}));
  EXPECT_EQ(mine.ScoreUnique(), 1);
  EXPECT_EQ(mine.UniqueWords(), 1);

  // Marks follow the rows even after the user sorted the view.
  std::swap(view.MutableRows()[0], view.MutableRows()[2]);
  mine.MarkDuplicate("CASA", 2, 1);
  EXPECT_EQ(Column(view, &clsMemoryListView::Row::Icon), (Strings{"led", "led", "led2"}));
  EXPECT_EQ(mine.ScoreUnique(), 0);
  EXPECT_EQ(mine.UniqueWords(), 0);
  mine.MarkDuplicate("NADA", 2, 1);
  EXPECT_EQ(mine.UniqueWords(), 0);
}

TEST_F(WordlistMarkTest, MarkingUsesTheShownScoreAndMaskedRowsDoNotMatch) {
  clsMemoryListView v;
  clsWordlist masked;
  masked.lstView(&v);
  masked.AddWord("PERRO", false, *options);
  masked.MarkDuplicates(theirs, 2);
  EXPECT_EQ(masked.ScoreUnique(), 2) << "a masked row shows no word to compare";
  masked.MarkDuplicate("PERRO", 2, 2);  // by tag, with the given score
  EXPECT_EQ(masked.ScoreUnique(), 0);
  EXPECT_EQ(masked.UniqueWords(), 0);
  EXPECT_EQ(v.RowIcon(1), "led2");
}

TEST_F(WordlistMarkTest, ClearResetsEverything) {
  mine.MarkDuplicates(theirs, 2);
  mine.completed(true);
  mine.Clear();
  EXPECT_EQ(view.RowCount(), 0);
  EXPECT_EQ(mine.GetWordCount(), 0);
  EXPECT_TRUE(mine.NotInList("CASA"));
  EXPECT_EQ(mine.score(), 0);
  EXPECT_EQ(mine.ScoreUnique(), 0);
  EXPECT_EQ(mine.UniqueWords(), 0);
  EXPECT_EQ(mine.GetWordCountArray(), (Counts{0, 0, 0, 0, 0}));
  EXPECT_FALSE(mine.completed());
}
