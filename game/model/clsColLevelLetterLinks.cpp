#include "clsColLevelLetterLinks.h"

#include <algorithm>

clsColLevelLetterLinks::~clsColLevelLetterLinks() { Clear(); }

clsLevelLetterLinks* clsColLevelLetterLinks::Add(std::unique_ptr<clsLevelLetterLinks> objNewMember,
                                                 std::string_view sKey) {
  if (!objNewMember) return nullptr;
  std::string key(sKey);
  if (!key.empty() && std::find(keys_.begin(), keys_.end(), key) != keys_.end()) key.clear();
  levels_.push_back(std::move(objNewMember));
  keys_.push_back(std::move(key));
  return levels_.back().get();
}

clsLevelLetterLinks* clsColLevelLetterLinks::Item(int vntIndexKey) const {
  if (vntIndexKey < 1 || vntIndexKey > Count()) return nullptr;
  return levels_[vntIndexKey - 1].get();
}

clsLevelLetterLinks* clsColLevelLetterLinks::Item(std::string_view key) const {
  if (key.empty()) return nullptr;
  auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? nullptr : levels_[it - keys_.begin()].get();
}

clsLevelLetterLinks* clsColLevelLetterLinks::Last() const { return levels_.empty() ? nullptr : levels_.back().get(); }

void clsColLevelLetterLinks::Remove(int vntIndexKey) {
  if (vntIndexKey < 1 || vntIndexKey > Count()) return;
  const size_t pos = vntIndexKey - 1;
  std::unique_ptr<clsLevelLetterLinks> owned = std::move(levels_[pos]);
  owned->RemoveAll();
  levels_.erase(levels_.begin() + static_cast<std::ptrdiff_t>(pos));
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(pos));
  if (pos == levels_.size()) spare_.push_back(std::move(owned));
}

void clsColLevelLetterLinks::Remove(std::string_view key) {
  if (key.empty()) return;
  auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it != keys_.end()) Remove(static_cast<int>(it - keys_.begin()) + 1);
}

void clsColLevelLetterLinks::Clear() {
  while (!levels_.empty()) Remove(Count());
}

std::unique_ptr<clsLevelLetterLinks> clsColLevelLetterLinks::GetNewLevel() {
  if (spare_.empty()) return std::make_unique<clsLevelLetterLinks>();
  std::unique_ptr<clsLevelLetterLinks> level = std::move(spare_.back());
  spare_.pop_back();
  level->RemoveAll();
  return level;
}
