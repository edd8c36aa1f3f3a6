#include "PanelTexts.h"

#include "StringTable.h"

std::string ScorePanelText(int32_t score) {
  const std::string digits = "000" + std::to_string(score);
  return LoadText(108) + "\r\n" + digits.substr(digits.size() - 4);
}

std::string TimePanelText(int seconds) {
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  return LoadText(109) + "\r\n" + std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}
