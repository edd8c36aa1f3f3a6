#pragma once
// The texts of the score and timer panels: a caption line, CR LF, a value.
#include <cstdint>
#include <string>

// "Score" CR LF and the last four digits of the score padded with zeros
// (5 gives 0005, 12345 gives 2345).
std::string ScorePanelText(int32_t score);
// "Time Left" CR LF and minutes:seconds (185 gives 3:05).
std::string TimePanelText(int seconds);
