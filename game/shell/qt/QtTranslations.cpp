#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "Language.h"
#include "QtText.h"

namespace {

QString& Folder() {
  static QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  return folder;
}

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

void SetQtTranslationsFolder(const QString& folder) { Folder() = folder; }

bool LoadQtTranslations(int languageOffset) {
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (languageOffset == kOffsetEnglish) return false;
  const std::string code = LanguageCodeForOffset(languageOffset);
  if (code.empty()) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + ToQString(code), Folder())) return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}
