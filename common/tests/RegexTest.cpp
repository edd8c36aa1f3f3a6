#include <gtest/gtest.h>

#include "Regex.h"

TEST(Regex, FlagsAndLineFeeds) {
  EXPECT_TRUE(clsRegex::Test("abc", "xABCx", clsRegex::kIgnoreCase));
  EXPECT_FALSE(clsRegex::Test("abc", "xABCx", clsRegex::kNone));
  EXPECT_FALSE(clsRegex::Test("a.b", "a\nb", clsRegex::kNone));
  EXPECT_TRUE(clsRegex::Test("a[\\d\\D]b", "a\nb", clsRegex::kNone));
  EXPECT_FALSE(clsRegex::Test("^b", "a\nb", clsRegex::kNone));
  EXPECT_TRUE(clsRegex::Test("^b", "a\nb", clsRegex::kMultiLine));
  // "$" without multi-line is the very end, not before a final line feed.
  EXPECT_FALSE(clsRegex::Test("a$", "a\n", clsRegex::kNone));
  // Accented Windows-1252 letters fold under ignore-case.
  EXPECT_TRUE(clsRegex::Test("W\xF6rter", "W\xD6RTER", clsRegex::kIgnoreCase));
  EXPECT_FALSE(clsRegex::Test("W\xF6rter", "W\xD6RTER", clsRegex::kNone));
}

TEST(Regex, ExecuteGlobalAndSubMatches) {
  clsRegex re("<(\\w+)>|(x)", clsRegex::kGlobal);
  auto m = re.Execute("<a> x <bb>");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].SubMatches[0], "a");
  EXPECT_FALSE(m[0].SubMatched[1]);
  EXPECT_EQ(m[1].FirstIndex, 4u);
  EXPECT_EQ(m[2].Value, "<bb>");
  EXPECT_EQ(clsRegex("b", clsRegex::kNone).Execute("abab").size(), 1u);
  EXPECT_EQ(clsRegex("x*", clsRegex::kGlobal).Execute("ab").size(), 3u);
}

TEST(Regex, ReplaceTemplates) {
  struct Case { const char* subject; const char* pattern; const char* rep; unsigned flags; const char* want; };
  const Case cases[] = {
      {"<b>x</b><b>y</b>", "<b>([^<]*)</b>", "[$1]", clsRegex::kGlobal, "[x][y]"},
      {"<b>x</b><b>y</b>", "<b>([^<]*)</b>", "[$1]", clsRegex::kNone, "[x]<b>y</b>"},
      {"ab", "(a)", "$$$&$2", clsRegex::kGlobal, "$a$2b"},
      {"abc", "", "-", clsRegex::kGlobal, "-a-b-c-"},
      {"A\r\nB", "\\r\\n", "\\par ", clsRegex::kGlobal, "A\\par B"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clsRegex::Replace(c.subject, c.pattern, c.rep, c.flags), c.want) << c.pattern;
}

TEST(Regex, BadPatternMatchesNothing) {
  clsRegex re("(", clsRegex::kNone);
  EXPECT_FALSE(re.Ok());
  EXPECT_FALSE(re.Error().empty());
  EXPECT_FALSE(re.Test("("));
  EXPECT_EQ(re.Replace("((", "x"), "((");
}

TEST(Regex, LongSubjectsAndEngineFailures) {
  // A repeated group over a long page needs more than the JIT's default
  // stack; it must still match.
  std::string page;
  for (int i = 0; i < 200000; ++i) page += "ab";
  clsRegex repeated("((ab)+)+c");
  EXPECT_TRUE(repeated.Test(page + "c"));
  EXPECT_EQ(repeated.MatchError(), "");
  EXPECT_FALSE(repeated.Test(page));
  EXPECT_EQ(repeated.MatchError(), "") << "a plain no-match is no failure";
  auto m = clsRegex("(?:(a)|b)+", clsRegex::kGlobal).Execute(page);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Value.size(), page.size());

  // Catastrophic backtracking hits the match limit: reported, not "no match".
  clsRegex runaway("^(a|aa)+$");
  const std::string doomed = std::string(60, 'a') + "!";
  EXPECT_FALSE(runaway.Test(doomed));
  EXPECT_NE(runaway.MatchError(), "");
  EXPECT_EQ(runaway.Replace(doomed, "x"), doomed);
  EXPECT_NE(runaway.MatchError(), "");
  EXPECT_TRUE(runaway.Test("aaa"));
  EXPECT_EQ(runaway.MatchError(), "") << "each call starts clean";
}
