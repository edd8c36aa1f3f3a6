#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineModes.h"
#include "clsISettingsStore.h"

namespace {

const std::string kLexicon = std::string(KB_TEST_DATA_DIR) + "/mini.lex";
// The opening board: KUBRINO, CARD, QUID and RAID can be traced on it.
const std::string kBoard = "KUBRQAFRDIYIACNRSDNOORUSM";

class MapStore : public clsISettingsStore {
 public:
  std::optional<std::string> Read(const std::string& s, const std::string& k) const override {
    auto it = values.find(s + "/" + k);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& s, const std::string& k, const std::string& v) override {
    values[s + "/" + k] = v;
    ++writes;
  }
  std::map<std::string, std::string> values;
  int writes = 0;
};

struct Result {
  int status;
  std::string out, err;
};

Result RunMode(std::vector<std::string> args, MapStore* store = nullptr, const std::string& folder = KB_TEST_DATA_DIR) {
  MapStore local;
  std::ostringstream out, err;
  int status = RunCommandLineMode(args, store ? *store : local, folder, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(CommandLineModes, SolveListsTraceableWordsInSolverOrder) {
  Result r = RunMode({"--solve", "kubrqafrdiyiacnrsdnoorusm", "--lexicon", kLexicon});
  EXPECT_EQ(r.status, 0) << r.err;
  // RID is too short, CARDS and ZEBRA cannot be traced; the QU tile makes
  // QUID four letters long.
  EXPECT_EQ(r.out, "CARD\t1\nKUBRINO\t5\nQUID\t1\nRAID\t1\n");
  EXPECT_EQ(r.err, "");
}

TEST(CommandLineModes, LookupAnswersEachWordInUtf8) {
  Result r = RunMode({"--lookup", "card", "ZEBRA", "espa\xC3\xB1" "a", "zebras", "--lexicon", kLexicon});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "card\tyes\nZEBRA\tyes\nespa\xC3\xB1" "a\tyes\nzebras\tno\n");
}

TEST(CommandLineModes, LexiconComesFromTheSettingsAndIsNeverWritten) {
  MapStore store;
  store.values["Options/Dictionary"] = "mini";
  Result r = RunMode({"--lookup", "RAID"}, &store);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "RAID\tyes\n");
  EXPECT_EQ(store.writes, 0);
}

TEST(CommandLineModes, DealUsesTheLayoutsLetters) {
  Result r = RunMode({"--deal", "--layout", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out.size(), 26u);
  const std::string italian = "AAEIOTABILRTABMOOQACDEMPACELRSACFIORADENVZAIMORSCENOTUDENOSTEEFHISEGINTVEGLNOUEHINRSEILORUELPSTUABCIMOABFQSZACGIPTACGPSVAFGIPRBEFLNOCDILMOCILMORDIMOTV";
  for (size_t i = 0; i < 25; ++i) EXPECT_NE(italian.find(r.out[i]), std::string::npos) << r.out;
  // Spanish boards may hold the one-byte N with tilde, printed as UTF-8.
  MapStore store;
  store.values["Options/CubeLayoutLanguage"] = "3";
  r = RunMode({"--deal"}, &store);
  EXPECT_EQ(r.status, 0);
  EXPECT_GE(r.out.size(), 26u);
}

TEST(CommandLineModes, BadArgumentsExitWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--solve", "KUBR", "--lexicon", kLexicon},                          // too short
      {"--solve", kBoard + "A", "--lexicon", kLexicon},                    // too long
      {"--solve", "KUBRQAFRDIYIACNRSDNOORUS1", "--lexicon", kLexicon},     // not a letter
      {"--solve"},                                                         // no board
      {"--lookup", "--lexicon", kLexicon},                                 // no word
      {"--lookup", "CARD", "--lexicon", "/nonexistent/x.lex"},             // missing lexicon
      {"--lookup", "CARD", "--lexicon", KB_TEST_DATA_DIR},                 // a folder
      {"--deal", "--layout", "7"},                                         // unknown layout
      {"--deal", "--layout", "x"},
      {"--frobnicate"},
      {"--deal", "--solve", kBoard},
  };
  for (const auto& args : cases) {
    Result r = RunMode(args);
    EXPECT_EQ(r.status, kExitUsage) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

TEST(CommandLineModes, ProgramRunsFromTheProgramFolder) {
  std::string cmd = std::string(KB_BIN_DIR) + "/kubrino --solve " + kBoard + " --lexicon " + kLexicon + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out, "CARD\t1\nKUBRINO\t5\nQUID\t1\nRAID\t1\n");
  FILE* q = popen((std::string(KB_BIN_DIR) + "/kubrino --lookup 2>/dev/null").c_str(), "r");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(WEXITSTATUS(pclose(q)), 2);
}
