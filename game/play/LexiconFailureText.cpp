#include "LexiconFailureText.h"

#include "Cp1252.h"
#include "Language.h"
#include "StringTable.h"

namespace {

int ReasonText(LexiconProblem::Kind kind) {
  using Kind = LexiconProblem::Kind;
  switch (kind) {
    case Kind::Missing: return 170;
    case Kind::NotAFile: return 171;
    case Kind::Unreadable: return 172;
    case Kind::NoWords: return 173;
    case Kind::TooShort: return 174;
    case Kind::BadLineEnd: return 175;
    case Kind::NotAWord: return 176;
    case Kind::NotSorted: return 177;
    case Kind::None: break;
  }
  return 0;
}

}  // namespace

std::string LexiconProblemReason(int offset, const LexiconProblem& problem) {
  const int id = ReasonText(problem.kind);
  if (id == 0) return {};
  return LoadTextFor(offset, id, {{"|1", problem.kind == LexiconProblem::Kind::Unreadable
                                             ? problem.systemText
                                             : std::to_string(problem.line)}});
}

std::string LexiconFailureText(const std::string& path, const LexiconProblem& problem) {
  int offset = LanguageOffset();
  if (offset < 0) offset = kOffsetEnglish;
  std::string text = LoadTextFor(offset, kTextInvalidDictionary);
  const std::string reason = LexiconProblemReason(offset, problem);
  if (path.empty()) return text;
  text += "\n" + cp1252::FromUtf8(path);
  if (!reason.empty()) text += ": " + reason;
  return text;
}
