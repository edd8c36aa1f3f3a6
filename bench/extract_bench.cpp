// The page extraction of a Vox record (conversion, then the record's
// patterns) on a page whose definition is followed by a long run of blanks
// and lacks the end marker, so that the patterns search to the page's end.
#include <benchmark/benchmark.h>

#include <string>

#include "BuildCatalogue.h"
#include "NullSearchParts.h"
#include "clsSearchFlow.h"

namespace {

std::string BlankRunPage(size_t blanks) {
  return "<html><body><p>Castell\xE0 <b>casa</b> f. Edificio para habitar." + std::string(blanks, ' ') +
         "Fin de la p\xE1gina.</p></body></html>";
}

void BM_VoxPageWithBlankRun(benchmark::State& state) {
  clsEndpointConfig endpoints;
  for (int s = 0; s < clsEndpointConfig::kServiceCount; ++s)
    endpoints.SetHost(static_cast<clsEndpointConfig::Service>(s), "h.test");
  const clsCatalogue catalogue = BuildCatalogue(endpoints);
  NullWinet winet;
  NullTimer timer;
  NullMessageBox box;
  clsSearchFlow flow(winet, timer, box);
  flow.SelectDictionary(catalogue.Item(0, 0));  // Vox Definiciones
  flow.SetWord("casa");
  const std::string page = BlankRunPage(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    flow.SearchWord();
    flow.DocumentReceived(page);
    benchmark::DoNotOptimize(flow.Definition().Content.data());
  }
  state.counters["definition_bytes"] = static_cast<double>(flow.Definition().Content.size());
}
BENCHMARK(BM_VoxPageWithBlankRun)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
