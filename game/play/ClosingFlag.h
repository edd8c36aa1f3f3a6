#pragma once
// Raised when the main window unloads; loops that wait for a connection
// poll it and stop waiting.
inline bool& ClosingFlag() {
  static bool flag = false;
  return flag;
}
