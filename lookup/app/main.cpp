// Vocablar, the dictionary lookup program.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildCatalogue.h"
#include "Cp1252.h"
#include "clsCommandLine.h"
#include "clsDumpDriver.h"
#include "clsEndpointConfig.h"

namespace {

const char kUsage[] =
    "Usage: vocablar --dump [/C<category>] [/D<dictionary>] [/W<word> | <word>]\n"
    "  Category 6 holds the dictionaries installed for the DICT protocol.\n"
    "  Looks the word up and prints the definition, a line \"----\" and the\n"
    "  alternatives as plain text. Categories and dictionaries count from 0.\n"
    "  The proxy comes from http_proxy; VOCABLAR_DUMP_TIMEOUT sets the longest\n"
    "  wait for the server in seconds (30).\n"
    "  Exit status: 0 looked up, 1 no answer or an error, 2 nothing to look up.\n"
    "The lookup window is not available in this build.\n";

int TimeoutSeconds() {
  const char* value = std::getenv("VOCABLAR_DUMP_TIMEOUT");
  if (!value || !*value) return clsDumpDriver::kDefaultTimeoutSeconds;
  char* end = nullptr;
  long n = std::strtol(value, &end, 10);
  return *end == '\0' && n > 0 && n <= 3600 ? static_cast<int>(n) : clsDumpDriver::kDefaultTimeoutSeconds;
}

int Dump(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 2; i < argc; ++i) args.push_back(cp1252::FromUtf8(argv[i]));
  clsCommandLine line = clsCommandLine::Parse(clsCommandLine::Join(args));

  QCoreApplication app(argc, argv);
  std::string programDir = QCoreApplication::applicationDirPath().toStdString();
  clsEndpointConfig endpoints = clsEndpointConfig::Load(
      programDir, clsEndpointConfig::UserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  for (const std::string& w : endpoints.Warnings()) std::fprintf(stderr, "vocablar: %s\n", cp1252::ToUtf8(w).c_str());

  clsDumpDriver driver(BuildCatalogue(endpoints), TimeoutSeconds());
  std::string dictError;
  if (!driver.SetDictServer(endpoints.DictServer(), dictError))
    std::fprintf(stderr, "vocablar: %s\n", cp1252::ToUtf8(dictError).c_str());
  int code = driver.Run(line);
  if (code == clsDumpDriver::kExitUsage) std::fputs(kUsage, stderr);
  std::fwrite(driver.Output().data(), 1, driver.Output().size(), stdout);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--dump") return Dump(argc, argv);
  std::fputs(kUsage, stdout);
  return 0;
}
