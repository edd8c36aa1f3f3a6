#pragma once
// What word tracing and word submission need from the main window: drawing
// the board and the strip of traced letters, the status line, game sounds,
// the score panel, sending a found word to the other players, and where the
// tiles lie (for the mouse hit test).
#include <cstdint>
#include <string>

// Game events that play a sound; the values are the sound slots of the
// settings.
enum class enmGameSound : int {
  ConnectedToHost = 0,
  NewPlayer = 1,
  ChatMessage = 2,
  NewGame = 3,
  GameOver = 4,
  WordTooShort = 5,
  WordAlreadyInList = 6,
  InvalidWord = 7,
  PlayerReady = 8,
  TournamentEnd = 9,
};

// A tile's box in the board's coordinates (any unit, as long as the mouse
// positions use the same one).
struct clsTileBounds {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

class clsIGameWindow {
 public:
  virtual ~clsIGameWindow() = default;
  // Redraws the tiles from their flags; hides the letter strip when no word
  // is being traced.
  virtual void DrawBoard() = 0;
  // Shows a tile's letter in box `slot` (0..11) of the letter strip.
  virtual void DrawSelectedLetter(int slot, const std::string& value) = 0;
  // The status line; empty clears it.
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void PlayGameSound(enmGameSound sound) = 0;
  // The local player's score panel.
  virtual void ShowScore(int32_t score) = 0;
  // Sends a word the local player found to the other players.
  virtual void SendWord(const std::string& word) = 0;
  // Box of tile 0..24.
  virtual clsTileBounds TileBounds(int index) const = 0;
};
