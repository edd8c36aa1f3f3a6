#include "clsPictureBox.h"

#include <QMouseEvent>
#include <QPainter>

clsPictureBox::clsPictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& clsPictureBox::Surface() {
  const QSize want = size().isEmpty() ? QSize(1, 1) : size();
  if (surface_.size() != want) {
    QImage next(want, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::black);
    if (!surface_.isNull()) {
      QPainter p(&next);
      p.drawImage(0, 0, surface_);
    }
    surface_ = next;
  }
  return surface_;
}

void clsPictureBox::SetSeeThrough(bool on) {
  seeThrough_ = on;
  setAttribute(Qt::WA_OpaquePaintEvent, !on);
}

void clsPictureBox::PaintBackground() {
  QImage& s = Surface();
  if (seeThrough_) s.fill(Qt::transparent);
  QPainter p(&s);
  if (background_.isNull())
    p.fillRect(s.rect(), palette().window());
  else
    p.drawImage(s.rect(), background_);
  update();
}

void clsPictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Surface());
}

void clsPictureBox::resizeEvent(QResizeEvent*) { Surface(); }

void clsPictureBox::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void clsPictureBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void clsPictureBox::mouseReleaseEvent(QMouseEvent* event) { emit mouseReleased(event); }
