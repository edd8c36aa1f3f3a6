#pragma once
// What word tracing and word submission draw on the main window: the board
// and the strip of traced letters; and where the tiles lie (for the mouse
// hit test).
#include <string>

// A tile's box in the board's coordinates (any unit, as long as the mouse
// positions use the same one).
struct clsTileBounds {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

class BoardWindow {
 public:
  virtual ~BoardWindow() = default;
  // Redraws the tiles from their flags; hides the letter strip when no word
  // is being traced.
  virtual void DrawBoard() = 0;
  // Shows a tile's letter in box `slot` (0..11) of the letter strip.
  virtual void DrawSelectedLetter(int slot, const std::string& value) = 0;
  // Box of tile 0..24.
  virtual clsTileBounds TileBounds(int index) const = 0;
};
