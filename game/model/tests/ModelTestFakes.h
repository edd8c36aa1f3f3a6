#pragma once
// Fakes shared by the board, tracing, word-list and submission tests.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clsGameOptions.h"
#include "clsIGameWindow.h"
#include "clsILexicon.h"
#include "clsISettingsStore.h"

class MemorySettingsStore : public clsISettingsStore {
 public:
  std::optional<std::string> Read(const std::string& section, const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    values_[key] = value;
  }

 private:
  std::map<std::string, std::string> values_;
};

// Settings with every default, kept away from any real store or folder.
inline std::unique_ptr<clsGameOptions> MakeOptions(bool masked = true, int scoreMode = 0) {
  auto options = std::make_unique<clsGameOptions>(std::make_shared<MemorySettingsStore>(),
                                                  "/nonexistent-kubrino-folder", 1000);
  options->SetMaskedWords(masked);
  options->SetScoreMode(scoreMode);
  return options;
}

// Records what the logic asked of the window. Tiles are 100 x 100 units,
// laid out edge to edge.
class FakeGameWindow : public clsIGameWindow {
 public:
  void DrawBoard() override { ++boardDraws; }
  void DrawSelectedLetter(int slot, const std::string& value) override { letters.emplace_back(slot, value); }
  void SetStatusText(const std::string& text) override { status = text; }
  void PlayGameSound(enmGameSound sound) override { sounds.push_back(sound); }
  void ShowScore(int32_t score) override { scores.push_back(score); }
  void SendWord(const std::string& word) override { sent.push_back(word); }
  clsTileBounds TileBounds(int index) const override {
    return clsTileBounds{double(index % 5) * 100, double(index / 5) * 100, 100, 100};
  }

  int boardDraws = 0;
  std::vector<std::pair<int, std::string>> letters;
  std::string status = "untouched";
  std::vector<enmGameSound> sounds;
  std::vector<int32_t> scores;
  std::vector<std::string> sent;
};

class FakeLexicon : public clsILexicon {
 public:
  explicit FakeLexicon(std::set<std::string> words = {}) : words_(std::move(words)) {}
  bool IsLoaded() const override { return loaded; }
  bool WordExists(const std::string& word) override {
    asked.push_back(word);
    return words_.count(word) > 0;
  }
  void DumpStatus() override { ++dumps; }

  std::vector<std::string> asked;
  int dumps = 0;
  bool loaded = true;

 private:
  std::set<std::string> words_;
};
