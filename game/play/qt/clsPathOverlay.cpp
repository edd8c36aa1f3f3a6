#include "clsPathOverlay.h"

#include <QPainter>
#include <QPainterPath>

#include "ScreenLayout.h"

clsPathOverlay::clsPathOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void clsPathOverlay::SetPath(const std::vector<int>& tiles) {
  tiles_ = tiles;
  setVisible(!tiles_.empty());
  if (!tiles_.empty()) raise();
  update();
}

void clsPathOverlay::paintEvent(QPaintEvent*) {
  if (tiles_.empty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  auto centre = [&](int tile) {
    const clsTwipsRect r = layout::LetterTile(tile);
    const double px = layout::kTwipsPerPixel;
    return QPointF((r.Left + r.Width / 2) / px - x(), (r.Top + r.Height / 2) / px - y());
  };
  QPainterPath line;
  line.moveTo(centre(tiles_.front()));
  for (size_t i = 1; i < tiles_.size(); ++i) line.lineTo(centre(tiles_[i]));
  p.setPen(QPen(QColor(200, 30, 30, 170), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(11);
  p.setFont(f);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    const QPointF c = centre(tiles_[i]) + QPointF(16, -16);
    const QRectF disc(c.x() - 9, c.y() - 9, 18, 18);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(i == 0 ? QColor(30, 130, 40) : QColor(200, 30, 30));
    p.drawEllipse(disc);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QString::number(i + 1));
  }
}
