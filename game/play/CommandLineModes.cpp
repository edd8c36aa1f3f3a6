#include "CommandLineModes.h"

#include <cstdlib>
#include <ostream>

#include "Cp1252.h"
#include "LexiconPath.h"
#include "clsSolver.h"
#include "StringTable.h"
#include "clsBoard.h"
#include "clsDictionary.h"
#include "clsGameOptions.h"
#include "clsReadOnlySettingsStore.h"

namespace {

constexpr int kBoardTiles = 25;
constexpr int kMaxLayout = 3;

struct Request {
  std::string mode;             // "--solve", "--lookup" or "--deal"
  std::string board;            // Windows-1252
  std::vector<std::string> words;  // UTF-8, as given
  std::optional<std::string> lexicon;  // file-system path
  std::optional<int> layout;
};

bool IsMode(const std::string& a) { return a == "--solve" || a == "--lookup" || a == "--deal"; }

bool ParseInt(const std::string& s, int& value) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  value = std::atoi(s.c_str());
  return true;
}

// Parses the arguments; on failure returns false with a message.
bool Parse(const std::vector<std::string>& args, Request& r, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (IsMode(a)) {
      if (!r.mode.empty()) {
        error = "only one of --solve, --lookup and --deal may be given";
        return false;
      }
      r.mode = a;
      if (a == "--solve") {
        if (i + 1 >= args.size()) {
          error = "--solve needs a board of 25 letters";
          return false;
        }
        r.board = args[++i];
      } else if (a == "--lookup") {
        while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) r.words.push_back(args[++i]);
        if (r.words.empty()) {
          error = "--lookup needs at least one word";
          return false;
        }
      }
    } else if (a == "--lexicon") {
      if (i + 1 >= args.size()) {
        error = "--lexicon needs a file name";
        return false;
      }
      r.lexicon = args[++i];
    } else if (a == "--layout") {
      int n = 0;
      if (i + 1 >= args.size() || !ParseInt(args[i + 1], n) || n > kMaxLayout) {
        error = "--layout needs a layout number from 0 to 3";
        return false;
      }
      r.layout = n;
      ++i;
    } else {
      error = "unknown argument: " + a;
      return false;
    }
  }
  if (r.mode.empty()) {
    error = "no mode given";
    return false;
  }
  if (r.layout && r.mode != "--deal") {
    error = "--layout goes with --deal";
    return false;
  }
  if (r.lexicon && r.mode == "--deal") {
    error = "--lexicon goes with --solve and --lookup";
    return false;
  }
  return true;
}

}  // namespace

// A board as typed: 25 letters, "Q" for the "QU" tile, either case.
bool ParseBoard(const std::string& utf8, std::string& board, std::string& error) {
  std::string text = cp1252::ToUpper(cp1252::FromUtf8(utf8, '\x01'));
  if (text.size() != kBoardTiles) {
    error = "a board is 25 letters (\"Q\" for the QU tile); got " + std::to_string(text.size()) + " characters";
    return false;
  }
  for (unsigned char c : text) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    if (!letter) {
      error = "a board holds letters only; \"" + utf8 + "\" does not";
      return false;
    }
  }
  board = text;
  return true;
}

namespace {

// Loads the lexicon the request or the settings name; false with a message.
bool LoadLexicon(const Request& r, const clsISettingsStore& settings, const std::string& folder,
                 clsDictionary& dict, std::string& error) {
  std::string path = r.lexicon ? *r.lexicon : SettingsLexiconPath(settings, folder);
  if (path.empty()) {
    error = "no lexicon: none is set and the program folder holds no *.lex file";
    return false;
  }
  std::string boxText;
  dict.SetMessageBox([&](const std::string& text) { boxText = text; });
  if (dict.LoadDictionary(path)) {
    std::string why = !boxText.empty() ? cp1252::ToUtf8(boxText) : cp1252::ToUtf8(dict.LastLoadError());
    if (why.empty()) why = cp1252::ToUtf8(LoadTextFor(kOffsetEnglish, clsDictionary::kInvalidDictionaryText));
    error = "cannot load the lexicon " + path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

std::string CommandLineUsage() {
  return "usage: kubrino --solve BOARD [--lexicon FILE]\n"
         "       kubrino --lookup WORD... [--lexicon FILE]\n"
         "       kubrino --deal [--layout N]\n"
         "BOARD: 25 letters row by row, \"Q\" for the QU tile.\n"
         "N: 0 custom, 1 English, 2 Italian, 3 Spanish (default: the setting).\n";
}

int RunCommandLineMode(const std::vector<std::string>& args, const clsISettingsStore& settings,
                       const std::string& programFolder, std::ostream& out, std::ostream& err) {
  Request r;
  std::string error;
  if (!Parse(args, r, error)) {
    err << "kubrino: " << error << "\n" << CommandLineUsage();
    return kExitUsage;
  }
  clsReadOnlySettingsStore store(settings);
  // Borrowed, not owned: the store lives on this stack frame.
  auto options = std::make_unique<clsGameOptions>(
      std::shared_ptr<clsISettingsStore>(&store, [](clsISettingsStore*) {}), programFolder);

  if (r.mode == "--deal") {
    clsBoard board;
    int layout = r.layout ? *r.layout : options->CubeLayoutLanguage();
    board.Init(options->CubeCustomLayout(), layout);
    if (board.GetLanguageLayout(layout).empty()) {
      err << "kubrino: layout " << layout << " has no cubes"
          << (layout == 0 ? " (no custom layout is set)" : "") << "\n";
      return kExitUsage;
    }
    board.Generate();
    out << cp1252::ToUtf8(board.SerializeBoard()) << "\n";
    return 0;
  }

  std::string boardText;
  if (r.mode == "--solve" && !ParseBoard(r.board, boardText, error)) {
    err << "kubrino: " << error << "\n";
    return kExitUsage;
  }
  clsDictionary dict;
  if (!LoadLexicon(r, settings, programFolder, dict, error)) {
    err << "kubrino: " << error << "\n";
    return kExitUsage;
  }

  if (r.mode == "--lookup") {
    for (const std::string& w : r.words)
      out << w << "\t" << (dict.WordExists(cp1252::FromUtf8(w)) ? "yes" : "no") << "\n";
    return 0;
  }

  clsBoard board;
  board.Init(options->CubeCustomLayout(), options->CubeLayoutLanguage());
  board.CreateBoard(boardText);
  for (const SolvedWord& w : SolveBoard(board, dict, *options))
    out << cp1252::ToUtf8(w.Word) << "\t" << w.Score << "\n";
  return 0;
}
