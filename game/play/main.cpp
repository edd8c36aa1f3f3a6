// Kubrino: the word game. Its window comes later; for now the program
// serves the display-free modes (solve, look up, deal).
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLineModes.h"
#include "ProgramFolder.h"
#include "clsQtSettingsStore.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  QCoreApplication app(argc, argv);
  const std::string folder = RunningProgramFolder();
  if (args.empty()) {
    std::cout << CommandLineUsage();
    return 0;
  }
  clsQtSettingsStore settings;
  return RunCommandLineMode(args, settings, folder, std::cout, std::cerr);
}
