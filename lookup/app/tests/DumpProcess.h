// Runs "vocablar --dump ..." as a child process and collects what it printed.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

#include "../../http/qt/tests/LoopbackServer.h"

namespace dumptest {

struct DumpRun {
  bool Finished = false;  // false: killed after 40 s
  int ExitCode = -1;      // -1 also when the program crashed
  std::string Out, Err;
};

// `env` must already point the program at private folders.
inline DumpRun Run(const QProcessEnvironment& env, const QStringList& args) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(KB_BIN_DIR "/vocablar", QStringList{"--dump"} + args);
  DumpRun run;
  run.Finished = loopback::RunUntil([&] { return process.state() == QProcess::NotRunning; }, 40000);
  if (!run.Finished) {
    process.kill();
    process.waitForFinished(2000);
    return run;
  }
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = process.readAllStandardOutput().toStdString();
  run.Err = process.readAllStandardError().toStdString();
  return run;
}

}  // namespace dumptest
