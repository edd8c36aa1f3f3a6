#include <gtest/gtest.h>

#include <vector>

#include "ScreenLayout.h"

namespace {

// 640 x 440 pixels at 15 twips per pixel, after a first run has set the
// label heights.
clsScreenLayout Arranged(int players, double W = 9600, double H = 6600) {
  clsScreenLayout l;
  l.PlacePlacard(W, H);
  l.ArrangeScreen(W, H, players);
  l.ArrangeScreen(W, H, players);
  return l;
}

TEST(ScreenLayout, TheWorkedExampleForTwoPlayers) {
  const clsScreenLayout l = Arranged(2);
  EXPECT_EQ(l.Placard, (clsTwipsRect{5160, 120, 4320, 6360}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(l.Labels[i].Top, 240);
    EXPECT_DOUBLE_EQ(l.Labels[i].Height, 240);
    EXPECT_DOUBLE_EQ(l.Lists[i].Top, 510);
    EXPECT_DOUBLE_EQ(l.Lists[i].Width, 2047.5);
    EXPECT_DOUBLE_EQ(l.Lists[i].Height, 5080);
  }
  EXPECT_DOUBLE_EQ(l.Lists[0].Left, 5250);
  EXPECT_DOUBLE_EQ(l.Lists[1].Left, 7342.5);
  EXPECT_EQ(l.Players, (clsTwipsRect{5250, 5620, 4140, 800}));
  EXPECT_FALSE(l.LowerRowVisible);
  EXPECT_DOUBLE_EQ(l.Labels[0].Left, 5250 + l.Badges[0].Width);
  EXPECT_DOUBLE_EQ(l.Labels[0].Width, 2047.5 - l.Badges[0].Width);
}

TEST(ScreenLayout, TheWorkedExampleForThreeAndFourPlayers) {
  for (int players : {3, 4}) {
    const clsScreenLayout l = Arranged(players);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(l.Lists[i].Height, 2110) << i;
    EXPECT_DOUBLE_EQ(l.Labels[2].Top, 2650);
    EXPECT_DOUBLE_EQ(l.Labels[3].Top, 2650);
    EXPECT_DOUBLE_EQ(l.Lists[2].Top, 2920);
    EXPECT_DOUBLE_EQ(l.Lists[3].Left, 7342.5);
    EXPECT_EQ(l.Players, (clsTwipsRect{5250, 5060, 4140, 1200}));
    EXPECT_TRUE(l.LowerRowVisible);
  }
}

TEST(ScreenLayout, ALargerWindowScalesTheRightHalfOnly) {
  // 1280 x 860 pixels of client area.
  const double W = 1280 * 15, H = 860 * 15;
  const clsScreenLayout l = Arranged(0, W, H);
  EXPECT_DOUBLE_EQ(l.Placard.Left, 5160);
  EXPECT_DOUBLE_EQ(l.Placard.Width, W - 5160 - W * 8 / 640);
  const double r = ((H - 800) / 15) / (440 - 800.0 / 15);
  EXPECT_DOUBLE_EQ(l.Labels[0].Top, r * 240);
  EXPECT_DOUBLE_EQ(l.Players.Top + l.Players.Height, l.Lists[0].Top + l.Lists[0].Height + 30 + 800);
  EXPECT_LE(l.Players.Left + l.Players.Width, l.Placard.Left + l.Placard.Width);
  EXPECT_LE(l.Players.Top + l.Players.Height, l.Placard.Top + l.Placard.Height);
  EXPECT_EQ(layout::LetterTile(24), (clsTwipsRect{240 + 960 * 4, 840 + 960 * 4, 875, 825}));
}

TEST(ScreenLayout, TheClientAreaNeverShrinksBelowItsDesignSize) {
  EXPECT_EQ(layout::ClampClientWidth(300), 640);
  EXPECT_EQ(layout::ClampClientHeight(100), 440);
  EXPECT_EQ(layout::ClampClientWidth(900), 900);
}

}  // namespace

namespace {

bool Inside(const clsTwipsRect& inner, const clsTwipsRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}
bool Apart(const clsTwipsRect& a, const clsTwipsRect& b) {
  return a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
         b.Top + b.Height <= a.Top;
}

TEST(ScreenLayout, AnySizeKeepsTheRightHalfInsideThePlacardAndApart) {
  const int sizes[][2] = {{640, 440}, {641, 441}, {700, 1000}, {2000, 450}, {1280, 860}, {3840, 2100}};
  for (const auto& sz : sizes) {
    for (int players : {0, 2, 3, 4}) {
      const double W = sz[0] * 15.0, H = sz[1] * 15.0;
      const clsScreenLayout l = Arranged(players, W, H);
      const int shown = l.LowerRowVisible ? 4 : 2;
      std::vector<clsTwipsRect> parts{l.Players};
      for (int i = 0; i < shown; ++i) {
        parts.push_back(l.Lists[i]);
        parts.push_back(l.Labels[i]);
        parts.push_back(l.Badges[i]);
      }
      for (size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(Inside(parts[a], l.Placard)) << sz[0] << "x" << sz[1] << " players " << players << " part " << a;
        EXPECT_GT(parts[a].Height, 0) << sz[0] << "x" << sz[1] << " part " << a;
        for (size_t b = a + 1; b < parts.size(); ++b)
          EXPECT_TRUE(Apart(parts[a], parts[b])) << sz[0] << "x" << sz[1] << " players " << players << " " << a << "/" << b;
      }
    }
  }
}

}  // namespace
