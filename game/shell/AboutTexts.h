#pragma once
// What the About window shows, in the current interface language
// (Windows-1252 texts). The version, the credit line and the web addresses
// are settings of the build.
#include <string>

struct clsAboutTexts {
  std::string Caption;           // text 200
  std::string ProgramName;       // text 2
  std::string Version;           // "major.minor.revision"
  std::string Author;            // text 201 with the credit line
  std::string AcknowledgementsHeading;  // text 202
  std::string Acknowledgements;  // text 203, its "/n" as line breaks
  std::string Link;              // the Spanish page or the other one
};

clsAboutTexts AboutTexts(int languageOffset);

// "2.0.7" for 2, 0, 7.
std::string VersionText(int major, int minor, int revision);
