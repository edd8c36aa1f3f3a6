#pragma once
// A lookup without windows: runs the whole search flow for a command line
// over a real socket, under the running Qt event loop, until the flow comes
// to rest, and gives the plain text of the definition view, a line "----" and
// the plain text of the alternatives view (UTF-8).
//
// The installed dictionaries' list is kept in a cache file between runs and
// checked on the lookup's own connection; the web's socket is only made for
// the web (its TLS library takes longer to start than a whole DICT lookup).
#include <memory>
#include <optional>
#include <string>

#include <QTimer>

#include "DictDatabaseCache.h"
#include "LookupEngine.h"
#include "QtTimeLimit.h"
#include "clsCatalogue.h"
#include "clsCommandLine.h"
#include "clsConsoleMessageBox.h"
#include "clsDictdProcess.h"
#include "clsQtOneShotTimer.h"
#include "QtTcpSocket.h"

class clsDumpDriver : private clsISearchFlowObserver {
 public:
  static constexpr int kExitOk = 0;      // a document was processed
  static constexpr int kExitFailed = 1;  // no connection, error, or silence
  static constexpr int kExitUsage = 2;   // nothing to look up
  static constexpr int kDefaultTimeoutSeconds = 30;

  // `timeoutSeconds`: the longest the whole lookup may take. A document
  // processed by then is shown even when a follow-up is still under way.
  clsDumpDriver(clsCatalogue catalogue, int timeoutSeconds);
  ~clsDumpDriver() override;
  // Where the installed dictionaries' list is kept (no path: not kept).
  void SetDatabaseCache(std::string path) { cache_ = DictDatabaseCache(std::move(path)); }

  // The server of the installed dictionaries ("dict" setting); false, with
  // the reason, when it cannot be read.
  bool SetDictServer(const std::string& setting, std::string& error) {
    return engine_.SetDictServer(setting, error);
  }

  int Run(const clsCommandLine& line);
  // What Run() produced for standard output.
  const std::string& Output() const { return output_; }

  // The plain text of a view, UTF-8.
  static std::string PlainText(const clsSearchFlow::View& view);

 private:
  void DocumentProcessed() override;
  void OfflineDatabasesChanged(const DictDatabaseList& databases, bool reached) override;
  // Runs the event loop until the flow is at rest or the watchdog fires;
  // false when it fired before the flow came to rest.
  bool RunToRest();
  // Starts the lookup in the installed dictionaries from the kept list.
  bool SearchOffline(const clsCommandLine& line);

  int timeoutSeconds_;
  std::unique_ptr<QtTcpSocket> socket_;  // made for a web lookup only
  clsConsoleMessageBox box_;
  clsQtOneShotTimer timer_;
  QtTcpSocket dictSocket_{QtTcpSocket::Tls::None};
  clsDictdProcess dictd_;
  QtTimeLimit dictLimit_;
  LookupEngine engine_;
  DictDatabaseCache cache_{""};
  std::string cacheServer_;                 // whose list the cache holds
  std::optional<DictDatabaseList> kept_;   // what it held
  QTimer watchdog_;
  int documents_ = 0;  // processed by the flow
  std::string output_;
};
