#pragma once
// Draws the 25 tiles and the twelve-letter strip of the traced word into
// their picture boxes. Only tiles whose record changed since they were last
// drawn are touched: a new letter or a removed underline repaints the tile,
// a change of colour or a new underline draws the letter over itself.
#include <QColor>
#include <array>
#include <string>

class clsBoard;
class clsPictureBox;
struct clsGameStatus;

// Colours of the tile letters and of the ready-button caption.
struct clsMotif {
  QColor FontRGB{0, 0, 0};
  QColor GrayedRGB{90, 90, 90};
  QColor BevelRGB{160, 160, 160};
};

class clsBoardPainter {
 public:
  static constexpr int kTiles = 25;
  static constexpr int kStrip = 12;

  clsBoardPainter(clsBoard& board, const clsGameStatus& status, const clsMotif& motif);
  void SetTile(int index, clsPictureBox* box) { tiles_[index] = box; }
  void SetStripBox(int slot, clsPictureBox* box) { strip_[slot] = box; }

  void DrawBoard();
  void DrawSelectedLetter(int slot, const std::string& value);

  // Tiles actually drawn by the last DrawBoard.
  int LastDrawnTiles() const { return lastDrawn_; }

 private:
  void DrawTile(int index, clsPictureBox& box);

  clsBoard& board_;
  const clsGameStatus& status_;
  const clsMotif& motif_;
  std::array<clsPictureBox*, kTiles> tiles_{};
  std::array<clsPictureBox*, kStrip> strip_{};
  int lastDrawn_ = 0;
};
