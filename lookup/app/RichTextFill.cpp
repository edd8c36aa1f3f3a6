#include "RichTextFill.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include "QtText.h"
#include "clsRtfReader.h"

namespace {

QTextCharFormat Format(const clsRtfReader::Run& run) {
  QTextCharFormat f;
  f.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(run.Italic);
  f.setFontUnderline(run.Underline);
  f.setVerticalAlignment(run.Position == clsRtfReader::Script::Super ? QTextCharFormat::AlignSuperScript
                         : run.Position == clsRtfReader::Script::Sub ? QTextCharFormat::AlignSubScript
                                                                     : QTextCharFormat::AlignNormal);
  if (run.Color) f.setForeground(QColor::fromRgb(static_cast<QRgb>(*run.Color)));
  return f;
}

}  // namespace

void ShowView(QTextEdit& view, const clsSearchFlow::View& content) {
  if (!content.IsRtf) {
    view.setPlainText(ToQString(content.Content));
    return;
  }
  clsRtfReader reader(content.Content);
  view.clear();
  QTextCursor cursor(view.document());
  cursor.beginEditBlock();
  for (const clsRtfReader::Run& run : reader.Runs()) {
    // Line feeds become paragraph breaks of the document.
    cursor.insertText(QString::fromUtf16(run.Text.data(), static_cast<qsizetype>(run.Text.size())), Format(run));
  }
  cursor.endEditBlock();
  view.moveCursor(QTextCursor::Start);
}
