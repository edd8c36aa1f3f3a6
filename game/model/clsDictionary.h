#pragma once
// The lexicon: a sorted "*.lex" text file (one word per CR LF line, Windows-1252)
// searched in place by byte position. The words are never loaded into memory:
// every probe reads one small window of the file, and the bounds of earlier
// searches are kept so that a run of ascending lookups (the solver's prefixes)
// starts from a narrow interval, and a prefix that sorts just after the
// previous answer is found by reading on from there.
//
// File layout: leading header lines that, trimmed, are empty or begin with "*"
// or ";"; a header line starting with ";FORMAT" (any case) selects the tabbed
// layout, where the word is the second TAB-separated field and a word ending in
// "$" also stands for its plural in "S". Then one record per line, sorted by
// collation::Compare (Collation.h).
//
// A loaded lexicon stays open until the next load. Its bytes are read a page
// at a time into a small fixed cache, and a probe reads its window in place
// there: most probes cost no system call, and memory does not grow with the
// file.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LexiconProblem.h"

class clsDictionary {
public:
  // Told why a load failed, to show it to the user.
  using FailureFn = std::function<void(const LexiconProblem& problem)>;

  clsDictionary();
  ~clsDictionary();
  clsDictionary(const clsDictionary&) = delete;
  clsDictionary& operator=(const clsDictionary&) = delete;

  // Who hears of failed loads. Without one they are only kept in
  // LastProblem().
  void SetFailureHandler(FailureFn fn) { failed_ = std::move(fn); }

  // Reads the header, the first and the last word and resets the search state.
  // Returns true when the load FAILED (missing or unreadable file, a file of
  // 100 bytes or less, one without any record line, or one whose sampled
  // records are no sorted words: LexiconCheck.h); the failure handler has
  // then been told why, and every lookup answers "absent" until a load
  // succeeds.
  bool LoadDictionary(const std::string& name);

  bool IsLoaded() const { return loaded_; }
  // Why the latest load failed (Kind::None after a success).
  const LexiconProblem& LastProblem() const { return problem_; }

  // True when the lexicon holds `word` (case-insensitive).
  bool WordExists(const std::string& word);

  // Path-check mode for the solver. The 1,001-byte read-ahead block is kept
  // as bookkeeping over the page cache (FileReads). WordExists must not be
  // called in between.
  void CheckPathStart();
  // IsWord: `word` is in the lexicon. PathExists: some longer lexicon word may
  // start with `word`.
  void CheckPath(const std::string& word, bool& PathExists, bool& IsWord);
  void CheckPathStop();

  // Writes the search state to the trace log as one entry (StatusText()).
  void DumpStatus();
  std::string StatusText() const;

  // Read-only view of the state, for diagnostics and tests.
  const std::string& FileName() const { return fileName_; }
  bool TabbedLayout() const { return tabbed_; }
  const std::string& FirstWord() const { return firstWord_; }
  int64_t FirstWordPos() const { return firstWordPos_; }
  const std::string& LastWord() const { return lastWord_; }
  int64_t LastWordPos() const { return lastWordPos_; }
  std::string currworddict() const { return currworddict_.str(); }
  std::string followingword() const { return followingword_.str(); }
  int64_t followingwordpos() const { return followingwordpos_; }
  std::string lowword() const { return lowword_.str(); }
  int64_t lowlimit() const { return lowlimit_; }
  std::string highword() const { return highword_.str(); }
  int64_t highlimit() const { return highlimit_; }
  int lasstack() const { return lasstack_; }
  bool PathCheckMode() const { return pathCheckMode_; }
  // Number of window reads served from the file (not the read-ahead block).
  uint64_t FileReads() const { return fileReads_; }
  // Number of pages read from the file into the page cache.
  uint64_t PageReads() const { return pageReads_; }

private:
  static constexpr int kWindow = 201;      // bytes around a probe
  static constexpr int kHalf = 100;        // bytes seen before / after a probe
  static constexpr int kBlock = 1001;      // read-ahead block
  static constexpr int kStackGrow = 33;    // stack slots added at a time
  static constexpr int kScanBytes = 1024;   // how far ScanAhead walks
  static constexpr int kPageSize = 4096;
  // 1.25 MiB: a lexicon of up to that size (the English and Italian lists)
  // stays whole in it, a larger one keeps its most used pages.
  static constexpr int kCachePages = 320;
  // Readable bytes past the end of every window, for Word::AssignFromWindow.
  static constexpr size_t kPadding = 16;

  // Keeps and reports a load failure; returns false (the step failed).
  bool Fail(LexiconProblem problem);
  bool Fail(LexiconProblem::Kind kind, int64_t line = 0) { return Fail(LexiconProblem{kind, line, {}}); }
  // Unreadable, with the system's text for errno `err`.
  bool FailUnreadable(int err);
  bool GetFirstWordPos();
  bool GetLastWordPos();
  void ResetSearch();

  bool OpenFile();
  void CloseFile();
  // Empties the page cache and notes the file's size and time.
  void ForgetPages();
  // Empties the page cache when the file has changed since it was filled
  // (looked at once per kCheckInterval).
  void CheckPagesCurrent();
  // Page `page` (0-based, kPageSize bytes) of the file, zero-filled past its
  // end: from the cache, or read into it.
  [[gnu::always_inline]] inline const unsigned char* Page(int64_t page);
  // The miss path of Page: reads the page into its slot.
  [[gnu::noinline]] const unsigned char* LoadPage(int64_t page);
  // Reads `count` bytes at 1-based position `pos` into `out`, zero-filling
  // whatever lies outside the file.
  void ReadBytes(int64_t pos, unsigned char* out, int count);
  // The 201 bytes of the window starting at `start`: in place in the page
  // cache when they lie within one page of the file, else copied into
  // `scratch`.
  [[gnu::always_inline]] inline const unsigned char* Window(int64_t start, unsigned char* scratch);
  // What a plain reader would count as a file read for the window at `start`.
  [[gnu::always_inline]] inline void CountWindow(int64_t start);

  // The word of the line holding byte `p` (or of the next line when `p`
  // falls on a line end) and the word after it; sets followingwordpos_.
  // The views point into the window and live until the next read.
  void getWordAt(int64_t p, std::string_view& word, std::string_view& following);
  // The first CR, LF or 0 of a window at or after `pos` (kWindow - 1 when
  // none comes before its last byte), and its last LF at or before `pos`
  // (-1 for none).
  static int WordEnd(const unsigned char* window, int pos);
  static int LastLineFeed(const unsigned char* window, int pos);
  [[gnu::always_inline]] inline std::string_view getWordInbytes(const unsigned char* byteseq, int& pos) const;
  // Reads at `p` into currworddict_, followingword_, followingwordpos_.
  void ReadProbe(int64_t p);
  // A remembered word as this search compares it: bounds kept from a plural
  // search, and following words, still carry their "$".
  std::string_view Key(std::string_view word) const;

  // The word found and its following word, as views of the search state
  // (valid until the next search).
  void FindInLexicon(const std::string& text, std::string_view& found, std::string_view& following);
  void SearchCore(const std::string& text, std::string_view& found, std::string_view& following);
  // Looks for the plural stem between the low bound and the probe at `mid`;
  // on success `mid` and currworddict_ hold the stem's record.
  bool SubSearchDollarFound(const std::string& stem, int64_t& mid);
  // Path-check mode, plain layout: answers T without a search when it sorts
  // close after the previous answer. False leaves it to FindInLexicon.
  bool CheckPathNearby(std::string_view T, std::string_view& R, std::string_view& F);
  // Path-check mode, plain layout: answers T from the records that follow
  // the latest following word when one of the next kScanBytes bytes'
  // records is T or sorts above it. Otherwise moves the low bound to the
  // last record it passed (when it got that far) and returns false.
  bool ScanAhead(std::string_view T, std::string_view& R, std::string_view& F);
  void PushHigh(std::string_view word, int64_t limit);
  static int64_t MidPoint(int64_t low, int64_t high);
  // Where a search between `low` and `high` probes next.
  static int64_t ProbePoint(int64_t low, int64_t high);

  FailureFn failed_;
  LexiconProblem problem_;
  bool loaded_ = false;

  std::string fileName_;
  bool tabbed_ = false;
  std::string firstWord_, lastWord_;
  int64_t firstWordPos_ = 0, lastWordPos_ = 0;
  int64_t fileLength_ = 0;

  // A word of the search state: no longer than a window, kept inline, so
  // that the copies a probe makes move a few bytes and never allocate.
  class Word {
   public:
    Word() = default;
    Word(const Word& other) { CopyFrom(other); }
    Word& operator=(const Word& other) {
      CopyFrom(other);
      return *this;
    }
    Word& operator=(std::string_view w) {
      assign(w);
      return *this;
    }
    void assign(std::string_view w) {
      size_ = static_cast<uint16_t>(std::min<size_t>(w.size(), kWindow));
      if (size_ == 0) return;  // an empty view may point nowhere
      std::memmove(data_, w.data(), size_);  // w may be a view of this word
    }
    // The same for a view into a window, where kPadding bytes from the
    // word's start can always be read: short words move in one go.
    void AssignFromWindow(std::string_view w) {
      size_ = static_cast<uint16_t>(std::min<size_t>(w.size(), kWindow));
      if (size_ == 0) return;  // an empty view may point nowhere
      if (size_ <= kPadding) std::memcpy(data_, w.data(), kPadding);
      else std::memcpy(data_, w.data(), size_);
    }
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    char back() const { return data_[size_ - 1]; }
    void swap(Word& other) { std::swap(*this, other); }
    operator std::string_view() const { return {data_, size_}; }
    std::string str() const { return std::string(data_, size_); }

   private:
    void CopyFrom(const Word& other) {
      if (this == &other) return;
      size_ = other.size_;
      if (size_ <= kPadding) std::memcpy(data_, other.data_, kPadding);
      else std::memcpy(data_, other.data_, size_);
    }

    // Room to read eight bytes past any word (collation::ComparePadded).
    char data_[kWindow + 8] = {};
    uint16_t size_ = 0;
  };

  Word lowword_, highword_, currworddict_, followingword_;
  int64_t lowlimit_ = 0, highlimit_ = 0, followingwordpos_ = 0;
  std::vector<Word> PrevHighWord_;
  std::vector<int64_t> PrevHighlimit_;
  int lasstack_ = 0;

  // Search of the current call: strip "$" from probed words (tabbed layout,
  // target not ending in "S").
  bool stripDollar_ = false;
  bool probeHadDollar_ = false;  // the latest probe's record ended in "$"
  bool pluralFromStem_ = false;  // the latest search found a plural by its stem

  bool pathCheckMode_ = false;
  bool blockedLookup_ = false;  // inside WordExists: probes also use the block
  int64_t blockPos_ = -1000;  // where the read-ahead block would start

  int fd_ = -1;  // the one open handle
  // The page cache: a fixed number of file pages, so memory stays flat
  // whatever the lexicon's size. Ascending look-ups (the solver's) and the
  // first probes of every search keep hitting the same pages.
  std::unique_ptr<unsigned char[]> pages_;
  std::vector<int64_t> pageTags_;  // page held by each slot, -1 for none
  int64_t fileSize_ = -1;
  struct timespec fileTime_ = {};
  uint64_t pageReads_ = 0;
  // The words found at recent probe positions of single look-ups. A probe's
  // answer depends only on its position, and every look-up starts from the
  // whole file, so their first probes meet the same positions and need
  // neither a page nor a scan. The solver's probes seldom repeat: it does
  // not use it. A fixed size, emptied with the page cache.
  static constexpr int kMemoBits = 13;
  static constexpr size_t kMemoWord = 32;  // longer words are not kept
  struct ProbeMemo {
    uint32_t generation;  // valid when memoGeneration_'s
    int64_t pos;
    int16_t next;  // followingwordpos - pos
    uint8_t wordSize, followingSize;
    char word[kMemoWord];
    char following[kMemoWord];
  };
  static_assert(kMemoWord >= kPadding);
  // Allocated and cleared whole on first use.
  struct FreeMemo {
    void operator()(ProbeMemo* m) const { std::free(m); }
  };
  std::unique_ptr<ProbeMemo, FreeMemo> memo_;
  uint32_t memoGeneration_ = 1;
  bool memoWide_ = false;  // the probe being read is worth keeping
  // Neighbouring pages never share a slot. The pages of the probe tree,
  // whose numbers share many trailing zero bits, do share a few slots; the
  // memo answers their probes, so they are seldom read.
  static size_t PageSlot(int64_t page) { return static_cast<size_t>(page) % kCachePages; }
  static size_t MemoSlot(int64_t p) {
    return static_cast<size_t>((static_cast<uint64_t>(p) * 0x9E3779B97F4A7C15ull) >> (64 - kMemoBits));
  }
  static constexpr std::chrono::milliseconds kCheckInterval{250};
  std::chrono::steady_clock::time_point lastCheck_{};
  unsigned char scratch_[kWindow + kPadding] = {};  // windows that reach past the file
  // The record whose following word followingword_ is; it stays when a
  // search is answered without reading.
  Word precedingword_;
  std::string pluralScratch_;            // a plural answered by its stem
  Word target_;                          // CheckPath's word, readable past its end
  Word scanBelow_;                       // ScanAhead's latest record below its target
  uint64_t fileReads_ = 0;
};
