#include "ServerPort.h"

bool ParseServerPort(const std::string& text, int& port) {
  if (text.empty() || text.size() > 5) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < kFirstServerPort || value > kLastServerPort) return false;
  port = value;
  return true;
}
