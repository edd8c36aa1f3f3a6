#include "clsSearchFlow.h"

#include <utility>

#include "Cp1252.h"
#include "CutRtf.h"
#include "ExtractionPattern.h"
#include "HttpFunctions.h"
#include "OfflineCategory.h"
#include "Regex.h"
#include "RegexCache.h"
#include "RtfFrame.h"
#include "Trim.h"
#include "clsDictClient.h"
#include "clsRtfReader.h"
#include "clsEndpointConfig.h"

namespace {

// The words of an alternatives text: runs without digits, blanks, full stops
// and exclamation marks.
constexpr const char* kAlternativeWord = "[^\\d\\s.!\xA1\\r\\n]+";

// Length of the "\u8364?" escape at i (the conversion's form of a character
// above 255), 0 when there is none.
size_t UnicodeEscapeAt(const std::string& text, size_t i) {
  if (text.compare(i, 2, "\\u") != 0) return 0;
  size_t j = i + 2;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
  return j > i + 2 && j < text.size() && text[j] == '?' ? j + 1 - i : 0;
}

// A link's word is page text: its backslashes and braces must not reach the
// RTF as control words or groups. Its "\u" escapes stay escapes, so that the
// characters above 255 show as characters.
std::string RtfLiteral(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (size_t n = UnicodeEscapeAt(text, i)) {
      out.append(text, i, n);
      i += n - 1;
      continue;
    }
    const char c = text[i];
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

// Extraction patterns: case-sensitive, "^" and "$" at line ends, stopped by
// the page's deadline.
constexpr unsigned kExtractFlags = clsRegex::kMultiLine | clsRegex::kTimeLimited;

// The engine's description of a pattern that does not compile.
std::string PatternError(const clsRegex& re) { return re.Error(); }

}  // namespace

clsSearchFlow::clsSearchFlow(clsIWinet& winet, clsIOneShotTimer& timer, clsIMessageBox& messageBox)
    : RtfPrologue(kRtfPrologue),
      RtfEpilogue(kRtfEpilogue),
      winet_(winet),
      timer_(timer),
      messageBox_(messageBox) {}

// --- Window operations ------------------------------------------------------

void clsSearchFlow::SelectDictionary(const clsWebPageOptions& dictionary) {
  CurrentDictionary = dictionary;
  ResetAlternatives();
}

void clsSearchFlow::SetWord(const std::string& word) {
  word_ = word;
  wordUtf8_ = cp1252::ToUtf8(word);
}

void clsSearchFlow::SetWordUtf8(const std::string& utf8) {
  word_ = cp1252::FromUtf8(utf8);
  wordUtf8_ = utf8;
}

bool clsSearchFlow::SearchWord() {
  const clsWebPageOptions& d = CurrentDictionary;
  if (IsOffline(d)) return SearchOffline();
  if (d.WebPage.empty()) {
    messageBox_.ShowMessage("No dictionary is selected.", kTitle);
    return false;
  }
  // A record whose service has no host carries bare paths.
  if (d.WebPage.front() == '/') {
    const std::string& key = d.Endpoint;
    messageBox_.ShowMessage("No host name is configured for the dictionary service \"" + key +
                                "\" of \"" + d.Title + "\". Add the line \"" + key +
                                " = <host name>\" to " + clsEndpointConfig::kFileName +
                                " in the program folder or in ~/.config/Vocablar/.",
                            kTitle);
    return false;
  }
  StartAfresh();
  if (d.LowerCase) SetWordText(cp1252::ToLower(word_));
  std::string url = d.WebPage + UrlEncode(word_);
  if (!d.WebPageCookie.empty()) Open(d.WebPageCookie, url, false);
  else Open(url, "", false);
  SetBusy(true);
  return true;
}

void clsSearchFlow::FollowLink(const std::string& url) {
  SavedLinks = Links;
  ResetDefinition();
  if (IsOffline(CurrentDictionary) && url.starts_with(kOfflineLinkPrefix)) {
    DefineOffline(OfflineLinkWord({url, {}}));
    SetBusy(true);
    return;
  }
  Open(url, "", true);
  SetBusy(true);
}

void clsSearchFlow::Timer1Tick() {
  timer_.Disable();
  if (!timerPending_) return;  // a tick that was cancelled in the meantime
  timerPending_ = false;
  if (!PendingFrameUrl.empty()) {
    std::string url = std::move(PendingFrameUrl);
    PendingFrameUrl.clear();
    FrameRequested = true;
    Open(url, "", false);
  } else if (!CurrentDictionary.HRef.empty() && Links && !Links->empty()) {
    FollowLink(Links->front().Link);
  } else {
    Open(CurrentDictionary.WebPage + UrlEncode(word_), "", false);
  }
}

void clsSearchFlow::RequestFailed() {
  if (webAbandoned_) return;
  awaiting_ = false;
  SetBusy(false);
}

// --- Client events ----------------------------------------------------------

void clsSearchFlow::UpdateProgress(int percent) {
  if (!webAbandoned_) SetDefinitionText(std::to_string(percent) + "%");
}

void clsSearchFlow::StatusChange(const std::string& newStatus) {
  if (!webAbandoned_) SetDefinitionText(newStatus + "...");
}

void clsSearchFlow::DocumentReceived(const std::string& result) {
  if (webAbandoned_) return;  // a page asked for before an offline search
  awaiting_ = false;
  if (!CurrentDictionary.WebFrame.empty() && !FrameRequested) {
    // The search page of a two-page dictionary is not shown; its frame is.
    PendingFrameUrl = CurrentDictionary.WebFrame;
    ArmTimer();
    return;
  }
  FrameRequested = false;
  SetDefinitionText("Parsing...");
  PageHtml = result;
  std::string html = result;
  std::string failure =
      ConvertDocument(html, PageRtf, PageText, CurrentDictionary, Links, ColorTable, winet_.ContentType());
  if (!failure.empty()) {
    FailSearch(failure, false);
    return;
  }
  if (ProcessDocument() && observer_) observer_->DocumentProcessed();
}

// --- Page extraction --------------------------------------------------------

bool clsSearchFlow::ProcessDocument() {
  const clsWebPageOptions& d = CurrentDictionary;
  bool notFound = false;
  // One budget for all the patterns of the page.
  const Deadline deadline(searchBudget_, searchClock_);

  if (!d.RegExpWordNotFound.empty()) {
    clsRegex unknown(d.RegExpWordNotFound, kExtractFlags);
    unknown.SetDeadline(&deadline);
    notFound = unknown.Test(PageText);
    if (SearchFailed(unknown, false)) return false;
  }
  if (notFound) {
    SetDefinitionRtf(RtfPrologue + kNotFoundMessage + RtfEpilogue);
  } else {
    clsRegex find(LinearForm(WithWord(d.RegExpFind)), kExtractFlags);
    find.SetDeadline(&deadline);
    if (!find.Ok()) {
      SetDefinitionText(PatternError(find));
      SetBusy(false);
      return true;
    }
    std::vector<clsRegex::Match> m = find.Execute(PageText);
    if (SearchFailed(find, false)) return false;
    if (!m.empty() && !m[0].SubMatches.empty() && !m[0].SubMatches[0].empty()) {
      const std::string& s = m[0].SubMatches[0];
      // The first occurrence of the text, which may lie before the match.
      size_t pos = PageText.find(s) + 1;
      SetDefinitionRtf(RtfPrologue + ColorTable + CutRtf(PageRtf, pos, s.size()) + RtfEpilogue);
      AddToHistory();
    } else {
      SetDefinitionRtf(RtfPrologue + ColorTable + PageRtf + RtfEpilogue);
    }
  }

  std::string a;
  if (Links) {
    for (const clsLink& l : *Links) a += "\\ul " + RtfLiteral(l.Word) + "\\ulnone \\par ";
  }
  const std::string* patterns[] = {&d.RegExpFindAlt, &d.RegExpFindAlt2};
  for (int k = 0; k < 2; ++k) {
    if (patterns[k]->empty()) continue;  // matches at once, adds nothing
    clsRegex alt(LinearForm(WithWord(*patterns[k])), kExtractFlags);
    alt.SetDeadline(&deadline);
    if (!alt.Ok()) {
      SetAlternatives({false, (k == 0 ? std::string() : a) + PatternError(alt)});
      SetBusy(false);
      return true;
    }
    std::vector<clsRegex::Match> m = alt.Execute(PageText);
    if (SearchFailed(alt, true)) return false;
    if (m.empty() || m[0].SubMatches.empty() || m[0].SubMatches[0].empty()) continue;
    const std::string& s = m[0].SubMatches[0];
    a += CutRtf(PageRtf, PageText.find(s) + 1, s.size());
    if (k == 0) a += "\\par ";
  }

  if (!a.empty()) {
    SetAlternatives({true, RtfPrologue + a + RtfEpilogue});
  } else if (!d.HRef.empty() && SavedLinks) {
    Links = SavedLinks;  // the list still shown stays clickable
  }

  // Follow the first link when it names the searched word. Once per chain:
  // a link page that again offers the same word stops here.
  if (!d.HRef.empty() && notFound && !AutoFollowed && Links && !Links->empty() &&
      cp1252::ToLower(Links->front().Word) == cp1252::ToLower(word_)) {
    SetWordText(Links->front().Word);
    ArmTimer();
    AutoFollowed = true;
    return true;
  }

  // Search the only alternative of an unknown word.
  if (!a.empty() && !AutoFollowed && notFound) {
    clsRegex words(kAlternativeWord, kExtractFlags | clsRegex::kGlobal);
    words.SetDeadline(&deadline);
    std::vector<clsRegex::Match> m = words.Execute(AlternativesText());
    if (SearchFailed(words, true)) return false;
    if (m.size() == 1) {
      SetWordText(m[0].Value);
      ArmTimer();
      AutoFollowed = true;
      return true;
    }
  }

  AutoFollowed = false;
  SetBusy(false);
  PageRtf = definition_.Content;
  return true;
}

bool clsSearchFlow::SearchFailed(const clsRegex& re, bool inAlternatives) {
  if (re.MatchError().empty()) return false;
  FailSearch(re.MatchError(), inAlternatives);
  return true;
}

void clsSearchFlow::FailSearch(const std::string& engineError, bool inAlternatives) {
  // The links of this page are not shown; the ones still shown in the
  // alternatives view stay clickable.
  Links = inAlternatives ? OptionalLinks() : SavedLinks;
  AutoFollowed = false;
  ShowFailure(engineError == clsRegex::kTimeLimitError
                  ? std::string("The dictionary page could not be searched in time.")
                  : "The dictionary page could not be searched (" + engineError + ").",
              inAlternatives);
}

void clsSearchFlow::ShowFailure(const std::string& message, bool inAlternatives) {
  if (inAlternatives) SetAlternatives({false, message});
  else SetDefinitionText(message);
  SetBusy(false);
  messageBox_.ShowMessage(message, kTitle);
}

// A new search starts afresh: nothing of an earlier, unfinished one (a frame
// page still due, an automatic follow-up) may act on its documents.
void clsSearchFlow::StartAfresh() {
  timer_.Disable();
  timerPending_ = false;
  PendingFrameUrl.clear();
  FrameRequested = false;
  AutoFollowed = false;
  ResetDefinition();
  ResetAlternatives();
}

void clsSearchFlow::ResetDefinition() {
  SetDefinitionRtf(RtfPrologue + "\\b0 \\i0 \\nosupersub  " + RtfEpilogue);
}

void clsSearchFlow::ResetAlternatives() {
  SavedLinks.reset();
  Links.reset();
  // The text stays, without the underlining of link lines.
  if (alternatives_.IsRtf) {
    std::string plain = StripUnderline(alternatives_.Content);
    if (plain != alternatives_.Content) SetAlternatives({true, std::move(plain)});
  }
}

void clsSearchFlow::AddToHistory() {
  for (const std::string& h : history_)
    if (h == wordUtf8_) return;
  history_.insert(history_.begin(), wordUtf8_);
  if (history_.size() > kHistorySize) history_.resize(kHistorySize);
  if (observer_) observer_->WordChanged();
}

std::string clsSearchFlow::AlternativesText() const {
  if (!alternatives_.IsRtf) return alternatives_.Content;
  std::string text = clsRtfReader(alternatives_.Content).PlainText1252();
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// --- Helpers ----------------------------------------------------------------

void clsSearchFlow::Open(const std::string& url1, const std::string& url2, bool sendCookie) {
  // A definition still due from the installed dictionaries would replace
  // this page; the list of them may still come.
  if (dict_ && !loadingDatabases_) dict_->Cancel();
  webAbandoned_ = false;
  awaiting_ = true;
  winet_.OpenURL(url1, url2, sendCookie);
}

void clsSearchFlow::ArmTimer() {
  timerPending_ = true;
  timer_.Enable();
}

void clsSearchFlow::SetDefinitionText(std::string text) {
  definition_ = {false, std::move(text)};
  if (observer_) observer_->DefinitionChanged();
}

void clsSearchFlow::SetDefinitionRtf(std::string rtf) {
  definition_ = {true, std::move(rtf)};
  if (observer_) observer_->DefinitionChanged();
}

void clsSearchFlow::SetAlternatives(View view) {
  alternatives_ = std::move(view);
  if (observer_) observer_->AlternativesChanged();
}

void clsSearchFlow::SetWordText(std::string word) { SetWordTextUtf8(cp1252::ToUtf8(word)); }

void clsSearchFlow::SetWordTextUtf8(std::string utf8) {
  SetWordUtf8(utf8);
  if (observer_) observer_->WordChanged();
}

void clsSearchFlow::SetBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  if (observer_) observer_->PointerChanged();
}

std::string clsSearchFlow::TrimmedWord() const { return std::string(text::Trim(word_)); }

std::string clsSearchFlow::WithWord(const std::string& pattern) const {
  size_t at = pattern.find("\\f");
  if (at == std::string::npos) return pattern;
  // The word is matched as written: its own characters must not act as
  // pattern syntax.
  return pattern.substr(0, at) + regexcache::Escape(TrimmedWord()) + pattern.substr(at + 2);
}
