#include "AboutTexts.h"

#include "Language.h"
#include "StringTable.h"

#ifndef KB_VERSION_MAJOR
#define KB_VERSION_MAJOR 0
#define KB_VERSION_MINOR 0
#define KB_VERSION_PATCH 0
#endif
#ifndef KB_AUTHOR
#define KB_AUTHOR ""
#define KB_WEB_PAGE_ES ""
#define KB_WEB_PAGE ""
#endif

std::string VersionText(int major, int minor, int revision) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

clsAboutTexts AboutTexts(int languageOffset) {
  clsAboutTexts t;
  t.Caption = LoadTextFor(languageOffset, 200);
  t.ProgramName = LoadTextFor(languageOffset, 2);
  t.Version = VersionText(KB_VERSION_MAJOR, KB_VERSION_MINOR, KB_VERSION_PATCH);
  t.Author = LoadTextFor(languageOffset, 201, {{"|1", KB_AUTHOR}});
  t.AcknowledgementsHeading = LoadTextFor(languageOffset, 202);
  t.Acknowledgements = LoadTextFor(languageOffset, 203, {{"/n", "\r\n"}});
  t.Link = languageOffset == kOffsetSpanish ? KB_WEB_PAGE_ES : KB_WEB_PAGE;
  return t;
}
