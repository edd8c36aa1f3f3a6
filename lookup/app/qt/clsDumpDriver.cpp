#include "clsDumpDriver.h"

#include <QEventLoop>
#include <algorithm>
#include <QString>
#include <cstdio>

#include "Cp1252.h"
#include "OfflineCategory.h"
#include "clsRtfReader.h"

namespace {

void Complain(const std::string& text) {
  std::string utf8 = "vocablar: " + cp1252::ToUtf8(text) + "\n";
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

// One line end after the text, none for an empty view: the blank lines a
// view ends with are not seen.
void EndLine(std::string& s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  if (!s.empty()) s += '\n';
}

}  // namespace

clsDumpDriver::clsDumpDriver(clsCatalogue catalogue, int timeoutSeconds)
    : timeoutSeconds_(timeoutSeconds),
      timer_([this] { engine_.Flow().Timer1Tick(); }),
      engine_(std::move(catalogue), {box_, timer_, dictSocket_, &dictd_, &dictLimit_}) {
  engine_.SetObserver(this);
  watchdog_.setSingleShot(true);
}

clsDumpDriver::~clsDumpDriver() {
  engine_.SetObserver(nullptr);
  engine_.SetWebSocket(nullptr);
}

std::string clsDumpDriver::PlainText(const clsSearchFlow::View& view) {
  if (!view.IsRtf) return cp1252::ToUtf8(view.Content);
  std::u16string text = clsRtfReader::ToPlainText(view.Content);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()))
      .toUtf8()
      .toStdString();
}

int clsDumpDriver::Run(const clsCommandLine& line) {
  clsCatalogue& catalogue = engine_.Catalogue();
  clsSearchFlow& flow = engine_.Flow();
  output_.clear();
  if (!line.LooksUp()) {
    Complain(line.StartMinimized ? "/M starts without a lookup; there is nothing to show."
                                 : "No word to look up.");
    return kExitUsage;
  }
  if (catalogue.CategoryCount() == 0) {
    Complain("The dictionary catalogue is empty.");
    return kExitFailed;
  }
  line.ApplyTo(catalogue);
  watchdog_.start(timeoutSeconds_ * 1000);
  if (catalogue.SelectedCategory == kOfflineCategory) {
    if (!SearchOffline(line)) return kExitFailed;
  } else {
    socket_ = std::make_unique<QtTcpSocket>();
    engine_.SetWebSocket(socket_.get());
    flow.SelectDictionary(catalogue.Item(catalogue.SelectedCategory, catalogue.SelectedDictionary));
    flow.SetWordUtf8(line.Word);
    if (!flow.SearchWord()) return kExitFailed;
  }

  bool timedOut = !RunToRest();
  watchdog_.stop();

  if (documents_ == 0) {
    if (!flow.HttpError().empty()) Complain(flow.HttpError());
    else if (timedOut) Complain("No document arrived within " + std::to_string(timeoutSeconds_) + " seconds.");
    else if (box_.Shown().empty()) Complain("No document was processed.");
    return kExitFailed;
  }
  if (timedOut) Complain("The follow-up request did not end within " + std::to_string(timeoutSeconds_) + " seconds.");
  output_ = PlainText(flow.Definition());
  EndLine(output_);
  output_ += "----\n";
  std::string alternatives = PlainText(flow.Alternatives());
  EndLine(alternatives);
  output_ += alternatives;
  return kExitOk;
}

bool clsDumpDriver::RunToRest() {
  const clsSearchFlow& flow = engine_.Flow();
  const clsWinet& winet = engine_.Winet();
  if (!watchdog_.isActive()) return false;
  QEventLoop loop;
  bool timedOut = false;
  QObject::connect(&watchdog_, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  QTimer rest;
  QObject::connect(&rest, &QTimer::timeout, &loop, [&] {
    if (flow.AtRest() && !winet.Busy() && !timer_.Armed()) loop.quit();
  });
  rest.start(1);
  loop.exec();
  // Both timers may fall due in one pass (after a long conversion): a flow
  // that came to rest has finished in time.
  bool atRest = flow.AtRest() && !winet.Busy() && !timer_.Armed();
  if (timedOut && !atRest) {
    engine_.Dict().Cancel();
    return false;
  }
  return true;
}

bool clsDumpDriver::SearchOffline(const clsCommandLine& line) {
  // The installed dictionaries are numbered as the server lists them: the
  // kept list gives the database to ask for at once.
  clsCatalogue& catalogue = engine_.Catalogue();
  cacheServer_ = engine_.Dict().ServerName();
  kept_ = cache_.Load(cacheServer_);
  std::string expected;
  if (kept_) {
    SetOfflineDatabases(catalogue, *kept_);
    line.ApplyTo(catalogue);
    expected = catalogue.Item(kOfflineCategory, catalogue.SelectedDictionary).DictDatabase;
  }
  clsSearchFlow& flow = engine_.Flow();
  flow.SelectDictionary(catalogue.Item(kOfflineCategory, catalogue.SelectedDictionary));
  flow.SetWordUtf8(line.Word);
  return flow.SearchOfflineListed(
      [this, line](const DictDatabaseList&) {
        clsCatalogue& catalogue = engine_.Catalogue();
        line.ApplyTo(catalogue);
        return catalogue.Item(kOfflineCategory, catalogue.SelectedDictionary);
      },
      expected);
}

void clsDumpDriver::OfflineDatabasesChanged(const DictDatabaseList& databases, bool reached) {
  // The engine has set the catalogue from them.
  auto same = [](const DictDatabaseList& a, const DictDatabaseList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const clsDictDatabase& x, const clsDictDatabase& y) {
      return x.Name == y.Name && x.Description == y.Description;
    });
  };
  if (reached && !(kept_ && same(*kept_, databases))) cache_.Save(cacheServer_, databases);
}

void clsDumpDriver::DocumentProcessed() { ++documents_; }
