#include "clsSolver.h"

#include <algorithm>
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

// The tiles a path uses, one bit per tile.
uint32_t PathMask(const clsLetterLink* link) {
  uint32_t mask = 0;
  for (; link && link->TileIndex() >= 0; link = link->ParentLetter()) mask |= 1u << link->TileIndex();
  return mask;
}

}  // namespace

int64_t clsSolver::ExtendFirstLetterGroup(const clsBoard& board, clsLevelLetterLinks& newLevel,
                                          const clsLevelLetterLinks& level, int64_t budget) {
  // Keys (tiles used, end tile) of the links added by this call.
  std::vector<uint64_t> seen;
  std::unordered_set<uint64_t> seenMany;
  auto firstTime = [&](uint64_t key) {
    if (!seenMany.empty()) return seenMany.insert(key).second;
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
    seen.push_back(key);
    if (seen.size() > 64) seenMany.insert(seen.begin(), seen.end());
    return true;
  };

  int64_t added = 0;
  const int group = level.CountLinksWithFirstLetter();
  for (int i = 1; i <= group; ++i) {
    clsLetterLink* p = level.LinkWithFirstLetter(i);
    if (!p) continue;
    const uint32_t mask = PathMask(p);
    for (int t : board.getSurrTiles(p->TileIndex())) {
      if (IsTileOnPath(p, t)) continue;
      if (!firstTime((static_cast<uint64_t>(mask | (1u << t)) << 5) | static_cast<uint64_t>(t))) continue;
      if (added >= budget) return added;
      newLevel.Add(p, t, board.TileValueAt(t));
      ++added;
    }
  }
  return added;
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

  // Level 1: every tile under the root.
  std::unique_ptr<clsLevelLetterLinks> first = levels.GetNewLevel();
  for (int t = 0; t < clsBoard::kTiles; ++t) first->Add(&root, t, board_.TileValueAt(t));
  links_ = clsBoard::kTiles;
  levels.Add(std::move(first));
  int L = 1;

  // Level 2 from the smallest letter's tiles, without a lookup.
  dictionary_.CheckPathStart();
  std::unique_ptr<clsLevelLetterLinks> next = levels.GetNewLevel();
  links_ += ExtendFirstLetterGroup(board_, *next, *levels.Item(1));
  clsLevelLetterLinks* G = levels.Add(std::move(next));
  int n = G->Count();

  std::unique_ptr<clsLevelLetterLinks> spare;  // an empty level kept for reuse
  std::string previous;
  bool first_pass = true, pathExists = false, isWord = false, done = false;
  while (!done) {
    G = levels.Item(L + 1);
    std::string W;
    if (n > 0) {
      W = G->Item(n)->getCurrentWord();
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
        links_ += ExtendFirstLetterGroup(board_, *grown, *levels.Item(L), kMaxLinks - links_);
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
      previous = W;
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
                                   const clsGameOptions& options) {
  clsMemoryListView view;
  std::vector<SolvedWord> out;
  {
    clsWordlist list;
    list.lstView(&view);
    clsSolver solver(board, dictionary, options);
    solver.RunSolver(list);
    out.reserve(static_cast<size_t>(list.GetWordCount()));
    for (const std::string& w : list.Words()) out.push_back({w, options.getScore(w)});
    list.lstView(nullptr);
  }
  return out;
}
