// The game window's drawing: a full board of changed tiles, and one typed
// key of tracing through the window (tracing, tile flags, redraw).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "Language.h"
#include "QtBenchMain.h"
#include "clsGameSession.h"
#include "clsIGameClock.h"
#include "clsQtSettingsStore.h"
#include "frmMain.h"

namespace {

const std::string kBoardA = "KUBRQAFRDIYIACNRSDNOORUSM";
const std::string kBoardB = "LVCSRBGSEJZJBDOSTEOPPSVTN";  // each letter of A moved on by one

class StillClock : public clsIGameClock {
 public:
  int32_t TickCount() const override { return 0; }
  void StartTimer() override {}
  void StopTimer() override {}
  bool TimerRunning() const override { return false; }
};

struct Window {
  Window() {
    SetLanguageOffset(kOffsetEnglish);
    store = clsQtSettingsStore::ForFile(dir.filePath(QStringLiteral("Kubrino.conf")));
    store->Write("Options", "Dictionary", "english");
    window = std::make_unique<frmMain>(store, KB_BIN_DIR, &clock);
    window->MessageBox = [](const std::string&) {};
    window->Load();
    window->show();
    window->LoadLexicon();
    window->Session().SetNextBoard(kBoardA);
    window->Session().DoNewGame();
    QApplication::processEvents();
  }
  QTemporaryDir dir;
  std::shared_ptr<clsQtSettingsStore> store;
  StillClock clock;
  std::unique_ptr<frmMain> window;
};

void BM_DrawBoardAllTilesChanged(benchmark::State& state) {
  Window w;
  clsGameSession& s = w.window->Session();
  bool flip = false;
  for (auto _ : state) {
    s.Board().CreateBoard(flip ? kBoardA : kBoardB);
    flip = !flip;
    w.window->DrawBoard();
    benchmark::DoNotOptimize(w.window->Painter().LastDrawnTiles());
  }
  if (w.window->Painter().LastDrawnTiles() != 25) state.SkipWithError("not every tile was drawn");
}
BENCHMARK(BM_DrawBoardAllTilesChanged)->Unit(benchmark::kMicrosecond);

// The third letter of "RAI" on the opening board: two R paths, pruning,
// flags on every tile and the redraw of the changed ones.
void BM_TypedKey(benchmark::State& state) {
  Window w;
  clsGameSession& s = w.window->Session();
  for (auto _ : state) {
    state.PauseTiming();
    s.Status().CurrentWord.clear();
    s.KeyPress('R');
    s.KeyPress('A');
    state.ResumeTiming();
    s.KeyPress('I');
    state.PauseTiming();
    s.Status().CurrentWord.clear();
    s.Board().ResetBoardStatus();
    w.window->DrawBoard();
    state.ResumeTiming();
  }
  if (s.Status().CurrentWord != "") state.SkipWithError("tracing did not reset");
}
BENCHMARK(BM_TypedKey)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
