#include "WordTracer.h"

#include "Cp1252.h"
#include "WordSubmitter.h"
#include "clsBoard.h"

WordTracer::WordTracer(clsBoard& board, clsGameStatus& status, BoardWindow& window, WordSubmitter& submitter)
    : board_(board), status_(status), window_(window), submitter_(submitter) {}

WordTracer::~WordTracer() { ClearTypedLevels(); }

int WordTracer::TileCount(const std::string& word) {
  int n = 0;
  for (size_t i = 0; i < word.size(); ++i, ++n)
    if (word[i] == 'Q' && i + 1 < word.size() && word[i + 1] == 'U') ++i;
  return n;
}

void WordTracer::ClearTypedLevels() {
  while (typedLevels_.Count() > 0) {
    typedLevels_.Last()->RemoveAll();
    typedLevels_.Remove(typedLevels_.Count());
  }
}

void WordTracer::ExtendTypedLevel(int k, const std::string& letter, clsLevelLetterLinks& newLevel) {
  if (k == 0) {
    for (int t = 0; t < clsBoard::kTiles; ++t) {
      if (board_.TileValueAt(t) != letter) continue;
      if (!root_) root_ = std::make_unique<clsLetterLink>();
      newLevel.Add(root_.get(), t, std::string());
    }
    return;
  }
  clsLevelLetterLinks* level = typedLevels_.Item(k);
  if (!level) return;
  for (int i = 1; i <= level->Count(); ++i) {
    clsLetterLink* parent = level->Item(i);
    for (int t : board_.getSurrMatchingTiles(parent->TileIndex(), letter))
      if (!IsTileOnPath(parent, t)) newLevel.Add(parent, t, std::string());
  }
}

bool WordTracer::KeyPress(int KeyAscii) {
  if (!status_.gameinprogress) return false;
  if (KeyAscii == kEnter) {
    if (status_.CurrentWord.empty()) return false;
    ClearTypedLevels();
    submitter_.SubmitCurrentWord();
    return true;
  }
  // Only single Windows-1252 characters can match a tile.
  if (KeyAscii < 0 || KeyAscii > 0xFF) return false;
  const unsigned char upper = cp1252::ToUpper(static_cast<unsigned char>(KeyAscii));
  const std::string ch = upper == 'Q' ? std::string("QU") : std::string(1, static_cast<char>(upper));

  std::unique_ptr<clsLevelLetterLinks> level = typedLevels_.GetNewLevel();
  int k;
  if (status_.CurrentWord.empty()) {
    ClearTypedLevels();
    root_.reset();
    k = 0;
  } else {
    k = typedLevels_.Count();
  }
  ExtendTypedLevel(k, ch, *level);
  if (level->Empty()) return false;

  // Drop the paths the new letter cannot continue, level by level upwards.
  for (int lv = k; lv >= 1; --lv) {
    clsLevelLetterLinks* l = typedLevels_.Item(lv);
    for (int i = l->Count(); i >= 1; --i)
      if (l->Item(i)->ChildCount() == 0) l->Remove(i);
  }
  clsLevelLetterLinks* added = typedLevels_.Add(std::move(level));

  for (int t = 0; t < clsBoard::kTiles; ++t) {
    board_.SetTileGreyedAt(t, true);
    board_.SetTileUnderlinedAt(t, false);
  }
  for (int lv = k; lv >= 1; --lv) {
    clsLevelLetterLinks* l = typedLevels_.Item(lv);
    if (l->CountDistinctTiles() == 1) {
      board_.SetTileVisibleAt(l->Item(1)->TileIndex(), false);
    } else {
      for (int i = 1; i <= l->Count(); ++i) board_.SetTileUnderlinedAt(l->Item(i)->TileIndex(), true);
    }
  }
  const bool ambiguous = added->CountDistinctTiles() > 1;
  status_.CurrentWord += ch;
  if (tracingInput_) tracingInput_();
  for (int i = 1; i <= added->Count(); ++i) SelectTile(ch, added->Item(i)->TileIndex(), false, ambiguous);
  return true;
}

void WordTracer::SelectTile(const std::string& text, int tile, bool greyOthers, bool ambiguous) {
  const int slot = TileCount(status_.CurrentWord) - 1;
  if (slot >= 0 && slot < kLetterBoxes) window_.DrawSelectedLetter(slot, text);
  status_.LastTileSelected = tile;
  if (ambiguous)
    board_.SetTileUnderlinedAt(tile, true);
  else
    board_.SetTileVisibleAt(tile, false);
  for (int t = 0; t < clsBoard::kTiles; ++t) {
    if (clsBoard::AreNeighbours(tile, t))
      board_.SetTileGreyedAt(t, false);
    else if (greyOthers)
      board_.SetTileGreyedAt(t, true);
  }
  window_.DrawBoard();
}

void WordTracer::MouseDown(int Index) {
  if (!status_.gameinprogress || Index < 0 || Index >= clsBoard::kTiles) return;
  if (tracingInput_) tracingInput_();
  status_.CurrentWord = board_.TileValueAt(Index);
  SelectTile(status_.CurrentWord, Index, true, false);
  status_.FirstTileSelected = Index;
}

void WordTracer::MouseMove(int Index, bool buttonPressed, double X, double Y) {
  if (!buttonPressed) {
    if (!status_.CurrentWord.empty()) submitter_.SubmitCurrentWord();
    return;
  }
  if (status_.CurrentWord.empty()) return;
  const int t = TileAtPoint(X, Y, Index);
  if (t < 0) return;
  if (board_.TileGreyedAt(t) || !board_.TileVisibleAt(t)) return;
  const std::string value = board_.TileValueAt(t);
  status_.CurrentWord += value;
  SelectTile(value, t, true, false);
}

void WordTracer::MouseUp(int Index) { submitter_.SubmitCurrentWord(); }

int WordTracer::TileAtPoint(double X, double Y, int Index) const {
  if (Index < 0 || Index >= clsBoard::kTiles) return -1;
  const clsTileBounds origin = window_.TileBounds(Index);
  const double x = origin.Left + X, y = origin.Top + Y;
  for (int i = 0; i < clsBoard::kTiles; ++i) {
    const clsTileBounds b = window_.TileBounds(i);
    const double h = b.Height / 10, w = b.Width / 10;
    if (b.Left + h < x && x < b.Left + b.Width - h && b.Top + w < y && y < b.Top + b.Height - w) return i;
  }
  return -1;
}
