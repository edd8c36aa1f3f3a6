#include "clsSolver.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "clsBoard.h"
#include "clsColLevelLetterLinks.h"
#include "clsDictionary.h"
#include "clsGameOptions.h"
#include "clsISolverObserver.h"
#include "clsLetterLink.h"
#include "clsLevelLetterLinks.h"
#include "clsMemoryListView.h"
#include "clsTraceLog.h"
#include "clsWordlist.h"

clsSolver::clsSolver(const clsBoard& board, clsDictionary& dictionary, const clsGameOptions& options)
    : board_(board), dictionary_(dictionary), options_(options) {}

namespace {

// Tile values and neighbours of one board, worked out once per run instead
// of once per link.
struct BoardView {
  explicit BoardView(const clsBoard& board) {
    for (int t = 0; t < clsBoard::kTiles; ++t) {
      values[t] = board.TileValueAt(t);
      neighbours[t] = board.getSurrTiles(t);
    }
  }
  std::array<std::string, clsBoard::kTiles> values;
  std::array<clsColTileIndex, clsBoard::kTiles> neighbours;
};

// Remembers which (tiles used, end tile) pairs one call has added.
class SeenPaths {
 public:
  void Clear() {
    few_.clear();
    many_.clear();
  }
  bool FirstTime(uint64_t key) {
    if (!many_.empty()) return many_.insert(key).second;
    if (std::find(few_.begin(), few_.end(), key) != few_.end()) return false;
    few_.push_back(key);
    if (few_.size() > 64) many_.insert(few_.begin(), few_.end());
    return true;
  }

 private:
  std::vector<uint64_t> few_;
  std::unordered_set<uint64_t> many_;
};

int64_t Extend(const BoardView& board, SeenPaths& seen, clsLevelLetterLinks& newLevel,
               const clsLevelLetterLinks& level, int64_t budget) {
  seen.Clear();
  int64_t added = 0;
  const int group = level.CountLinksWithFirstLetter();
  for (int i = 1; i <= group; ++i) {
    clsLetterLink* p = level.LinkWithFirstLetter(i);
    if (!p) continue;
    const uint32_t mask = p->TilesOnPath();
    for (int t : board.neighbours[p->TileIndex()]) {
      if (mask & (1u << t)) continue;  // already on the path
      // Two paths that end on the same tile through the same tiles
      // continue alike: only the first is kept.
      if (!seen.FirstTime((static_cast<uint64_t>(mask | (1u << t)) << 5) | static_cast<uint64_t>(t))) continue;
      if (added >= budget) return added;
      newLevel.Add(p, t, board.values[t]);
      ++added;
    }
  }
  return added;
}

}  // namespace

int64_t clsSolver::ExtendFirstLetterGroup(const clsBoard& board, clsLevelLetterLinks& newLevel,
                                          const clsLevelLetterLinks& level, int64_t budget) {
  BoardView view(board);
  SeenPaths seen;
  return Extend(view, seen, newLevel, level, budget);
}

void clsSolver::RunSolver(clsWordlist& wordList, const std::vector<const clsWordlist*>& playerLists) {
  clsTraceLog& trace = TraceLog();
  if (trace.Enabled()) {
    trace.Add("---Solver Starts---");
    dictionary_.DumpStatus();
  }
  if (observer_) {
    observer_->SolverStarted();
    if (clsIListView* view = observer_->SolverListView()) wordList.lstView(view);
  }
  wordList.Clear();

  Search(wordList);

  for (size_t g = 0; g < playerLists.size(); ++g)
    if (playerLists[g]) wordList.MarkDuplicates(*playerLists[g], static_cast<int>(g) + 1);
  if (observer_) observer_->SolverFinished(wordList.UniqueWords(), wordList.ScoreUnique());

  if (trace.Enabled()) {
    trace.Add("---Solver Ends---");
    dictionary_.DumpStatus();
    std::string results = "Solver Results: \r\n";
    for (const std::string& w : wordList.Words()) results += w + "\r\n";
    trace.Add(results);
  }
}

void clsSolver::Search(clsWordlist& wordList) {
  lookups_ = 0;
  links_ = 0;
  truncated_ = false;
  clsLetterLink root;  // TileIndex -1, no parent; outlives the levels
  clsColLevelLetterLinks levels;
  const BoardView board(board_);
  SeenPaths seen;

  // Level 1: every tile under the root.
  std::unique_ptr<clsLevelLetterLinks> first = levels.GetNewLevel();
  for (int t = 0; t < clsBoard::kTiles; ++t) first->Add(&root, t, board.values[t]);
  links_ = clsBoard::kTiles;
  levels.Add(std::move(first));
  int L = 1;

  // Level 2 from the smallest letter's tiles, without a lookup.
  dictionary_.CheckPathStart();
  std::unique_ptr<clsLevelLetterLinks> next = levels.GetNewLevel();
  links_ += Extend(board, seen, *next, *levels.Item(1), kMaxLinks);
  clsLevelLetterLinks* G = levels.Add(std::move(next));
  int n = G->Count();

  // stem[k]: the word that every link of level k continues. A level is
  // grown from one group of the level above, and a group spells one word,
  // so a link's word is its level's stem and its own value.
  std::vector<std::string> stem(3);
  stem[2] = levels.Item(1)->LinkWithFirstLetter(1)->TileValue();

  std::unique_ptr<clsLevelLetterLinks> spare;  // an empty level kept for reuse
  // This pass's word and the last one's, in two buffers that take turns.
  std::string words[2];
  int current = 0;
  bool first_pass = true, pathExists = false, isWord = false, done = false;
  while (!done) {
    G = levels.Item(L + 1);
    if (n > 0) {
      std::string& W = words[current];
      const std::string& previous = words[1 - current];
      W.assign(stem[L + 1]);
      W += G->Item(n)->TileValue();
      if (first_pass || W != previous) {
        dictionary_.CheckPath(W, pathExists, isWord);
        ++lookups_;
      }
      first_pass = false;
      if (W.size() > 3 && isWord && wordList.NotInList(W)) {
        wordList.AddWord(W, true, options_);
        if (observer_) {
          observer_->SolverProgress(wordList.GetWordCount(), wordList.score());
          if (wordList.GetWordCount() % kRepaintEvery == 0) observer_->SolverRepaint();
        }
      }
      if (pathExists) {
        std::unique_ptr<clsLevelLetterLinks> grown = spare ? std::move(spare) : levels.GetNewLevel();
        ++L;
        if (stem.size() < static_cast<size_t>(L) + 2) stem.resize(static_cast<size_t>(L) + 2);
        stem[L + 1] = W;
        links_ += Extend(board, seen, *grown, *levels.Item(L), kMaxLinks - links_);
        if (links_ >= kMaxLinks) {
          truncated_ = true;
          break;
        }
        if (grown->Count() > 0) {
          G = levels.Add(std::move(grown));
          n = G->Count();
        } else {
          spare = std::move(grown);
          --L;
          G->Remove(G->Count());
          n = G->Count();
        }
      } else {
        G->Remove(G->Count());
        n = G->Count();
      }
      current = 1 - current;
    }
    if (n == 0) {
      // Backtrack: drop emptied levels and the group whose subtree is done.
      while (G && G->Empty() && !done) {
        levels.Remove(L + 1);
        if (L <= 0) {
          done = true;
        } else {
          G = levels.Item(L);
          G->RemoveFirstLetter();
          n = G->Count();
        }
        --L;
      }
    }
  }
  dictionary_.CheckPathStop();
}

std::vector<SolvedWord> SolveBoard(const clsBoard& board, clsDictionary& dictionary,
                                   const clsGameOptions& options, bool* truncated) {
  clsMemoryListView view;
  std::vector<SolvedWord> out;
  {
    clsWordlist list;
    list.lstView(&view);
    clsSolver solver(board, dictionary, options);
    solver.RunSolver(list);
    if (truncated) *truncated = solver.Truncated();
    out.reserve(static_cast<size_t>(list.GetWordCount()));
    for (const std::string& w : list.Words()) out.push_back({w, options.getScore(w)});
    list.lstView(nullptr);
  }
  return out;
}
