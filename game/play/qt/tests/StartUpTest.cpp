#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "StartUp.h"

namespace {

struct ProgramRun {
  int status;
  std::string output;
};

// Starts the program with private settings folders; env is put before it.
ProgramRun Kubrino(const std::string& env, const std::string& args) {
  QTemporaryDir home;
  const std::string h = home.path().toStdString();
  const std::string cmd = "env " + env + " XDG_CONFIG_HOME=" + h + "/config XDG_STATE_HOME=" + h +
                          "/state XDG_RUNTIME_DIR=" + h + " HOME=" + h + " " + KB_BIN_DIR + "/kubrino " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(StartUp, ArgumentsChooseTheWindowHelpOrTheDisplayFreeModes) {
  struct Case {
    std::vector<std::string> args;
    clsStartRequest::Kind kind;
  } cases[] = {
      {{}, clsStartRequest::Window},
      {{"--board", "kubrqafrdiyiacnrsdnoorusm"}, clsStartRequest::Window},
      {{"--help"}, clsStartRequest::Help},
      {{"--solve", "X"}, clsStartRequest::CommandLine},
      {{"--board", "KUBR"}, clsStartRequest::BadArguments},
      {{"--board", "KUBRQAFRDIYIACNRSDNOORUS1"}, clsStartRequest::BadArguments},
      {{"--board"}, clsStartRequest::BadArguments},
  };
  for (const Case& c : cases) {
    const clsStartRequest r = ReadStartRequest(c.args);
    EXPECT_EQ(r.kind, c.kind) << (c.args.empty() ? "" : c.args.back());
  }
  EXPECT_EQ(ReadStartRequest({"--board", "kubrqafrdiyiacnrsdnoorusm"}).board, "KUBRQAFRDIYIACNRSDNOORUSM");
}

TEST(StartUp, BadArgumentssHelpAndAMissingDisplayEndBeforeAnyWindow) {
  const ProgramRun help = Kubrino("", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--board BOARD"), std::string::npos);
  // The same refusal as --solve gives.
  const ProgramRun bad = Kubrino("", "--board KUBR");
  const ProgramRun solve = Kubrino("", "--solve KUBR");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, solve.output);
  const ProgramRun noDisplay = Kubrino("-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:59999", "");
  EXPECT_EQ(noDisplay.status, 2);
  EXPECT_NE(noDisplay.output.find("cannot open a display"), std::string::npos);
  EXPECT_NE(noDisplay.output.find("--solve"), std::string::npos);
}

}  // namespace
