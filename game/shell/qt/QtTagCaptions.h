#pragma once
// Tag captions for Qt widgets: a widget's "Tag" property holds the base id
// of its caption, and ApplyWidgetTagCaptions sets the localized text of
// every tagged label, button, check box and group box under a window.
#include <QWidget>

void SetCaptionTag(QWidget* widget, int baseId);
void ApplyWidgetTagCaptions(QWidget* window);
