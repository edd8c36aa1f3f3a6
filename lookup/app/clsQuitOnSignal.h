#pragma once
// Ends the Qt event loop when the program is asked to stop (SIGTERM, SIGINT,
// SIGHUP: a logout, Ctrl+C, a closed terminal), so that what it owns is
// released in order: the private dictionary server in particular is stopped
// instead of being left running.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

class clsQuitOnSignal : public QObject {
 public:
  // Installs the handlers; create it once, after the application object.
  clsQuitOnSignal();
  ~clsQuitOnSignal() override;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};
