#pragma once
// One QApplication for the window tests (offscreen), made on first use and
// kept to the end of the run.
#include <QApplication>

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "kubrino_shell_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
