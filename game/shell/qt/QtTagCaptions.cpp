#include "QtTagCaptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

#include "QtText.h"
#include "TagCaptions.h"

namespace {

class clsWidgetTag : public clsITagControl {
 public:
  explicit clsWidgetTag(QWidget* w) : w_(w) {}
  ControlKind Kind() const override {
    if (qobject_cast<QLabel*>(w_)) return ControlKind::Label;
    if (qobject_cast<QCheckBox*>(w_)) return ControlKind::CheckBox;
    if (qobject_cast<QAbstractButton*>(w_)) return ControlKind::CommandButton;
    if (qobject_cast<QGroupBox*>(w_)) return ControlKind::Frame;
    return ControlKind::Other;
  }
  std::string Tag() const override { return FromQString(w_->property("Tag").toString()); }
  void SetCaption(const std::string& text) override {
    QString t = ToQString(text);
    if (auto* l = qobject_cast<QLabel*>(w_)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w_)) b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w_)) g->setTitle(t);
  }

 private:
  QWidget* w_;
};

}  // namespace

void SetCaptionTag(QWidget* widget, int baseId) { widget->setProperty("Tag", QString::number(baseId)); }

void ApplyWidgetTagCaptions(QWidget* window) {
  std::vector<std::unique_ptr<clsWidgetTag>> tags;
  std::vector<clsITagControl*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property("Tag").isValid()) continue;
    tags.push_back(std::make_unique<clsWidgetTag>(w));
    controls.push_back(tags.back().get());
  }
  ApplyTagCaptions(controls);
}
