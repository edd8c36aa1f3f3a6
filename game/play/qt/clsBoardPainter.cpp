#include "clsBoardPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "QtText.h"
#include "clsBoard.h"
#include "clsGameStatus.h"
#include "clsPictureBox.h"

clsBoardPainter::clsBoardPainter(clsBoard& board, const clsGameStatus& status, const clsMotif& motif)
    : board_(board), status_(status), motif_(motif) {}

void clsBoardPainter::DrawBoard() {
  lastDrawn_ = 0;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const int index = row * 5 + col;
      clsPictureBox* box = tiles_[index];
      if (!box) continue;
      if (!board_.TileVisible(col, row)) {
        board_.SetTileVisiblePrev(col, row, false);
        box->hide();
        continue;
      }
      const bool changed = board_.TileValue(col, row) != board_.TileValuePrev(col, row) ||
                           board_.TileVisible(col, row) != board_.TileVisiblePrev(col, row) ||
                           board_.TileUnderlined(col, row) != board_.TileUnderlinedPrev(col, row) ||
                           board_.TileGreyed(col, row) != board_.TileGreyedPrev(col, row);
      if (!changed) continue;
      board_.SetTileGreyedPrev(col, row, board_.TileGreyed(col, row));
      DrawTile(index, *box);
      ++lastDrawn_;
      if (!board_.TileVisiblePrev(col, row)) {
        box->show();
        board_.SetTileVisiblePrev(col, row, true);
      }
    }
  }
  if (status_.CurrentWord.empty())
    for (clsPictureBox* box : strip_)
      if (box) box->hide();
}

void clsBoardPainter::DrawTile(int index, clsPictureBox& box) {
  const int col = index % 5, row = index / 5;
  const std::string value = board_.TileValue(col, row);
  const bool underlined = board_.TileUnderlined(col, row);
  const QString letter = ToQString(value.substr(0, 1));
  const bool isQ = !value.empty() && value[0] == 'Q';
  QFont font = box.DrawFont();
  const QFontMetrics fm(font);
  const int letterW = fm.horizontalAdvance(letter);
  const int uW = fm.horizontalAdvance(QChar(u'u'));
  const int w = letterW + (isQ ? uW - 2 : 0);
  // The letter's capitals sit in the middle of the face.
  const int textTop = (box.height() - fm.capHeight()) / 2 - (fm.ascent() - fm.capHeight());
  const int left = (box.width() - w) / 2;

  const bool fullRepaint = value != board_.TileValuePrev(col, row) ||
                           (board_.TileUnderlinedPrev(col, row) && !underlined);
  QImage& surface = box.Surface();
  if (fullRepaint) {
    box.PaintBackground();
    board_.SetTileValuePrev(col, row, value);
  }
  QPainter p(&surface);
  p.setRenderHint(QPainter::TextAntialiasing);
  auto draw = [&](int x, int top, const QColor& colour, bool underline) {
    QFont f = font;
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(x, top + fm.ascent(), letter);
    // The "u" of a "QU" tile starts 3 pixels left of where the "Q" ends.
    if (isQ) p.drawText(x + letterW - 3, top + fm.ascent(), QStringLiteral("u"));
  };
  if (fullRepaint) draw(left, textTop + 1, motif_.BevelRGB, false);
  board_.SetTileUnderlinedPrev(col, row, underlined);
  draw(left - 1, textTop, board_.TileGreyed(col, row) ? motif_.GrayedRGB : motif_.FontRGB, underlined);
  p.end();
  box.Changed();
}

void clsBoardPainter::DrawSelectedLetter(int slot, const std::string& value) {
  if (slot < 0 || slot >= kStrip || !strip_[slot]) return;
  clsPictureBox& box = *strip_[slot];
  box.PaintBackground();
  const QString letter = ToQString(value.substr(0, 1));
  const bool isQ = !value.empty() && value[0] == 'Q';
  const QFontMetrics fm(box.DrawFont());
  const int letterW = fm.horizontalAdvance(letter);
  const int w = letterW + (isQ ? fm.horizontalAdvance(QChar(u'u')) : 0);
  const int top = 1 + (box.height() - 2 - fm.height()) / 2;
  QPainter p(&box.Surface());
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(box.DrawFont());
  p.setPen(box.palette().color(QPalette::WindowText));
  const int x = (box.width() - w) / 2;
  p.drawText(x, top + fm.ascent(), letter);
  if (isQ) p.drawText(x + letterW, top + fm.ascent(), QStringLiteral("u"));
  p.end();
  box.Changed();
  box.show();
}
