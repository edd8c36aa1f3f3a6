#include "clsColTileCounter.h"

#include <algorithm>

clsTileCounter& clsColTileCounter::Add(const clsTileCounter& objNewMember, std::string_view sKey) {
  std::string key(sKey);
  if (!key.empty() && std::find(keys_.begin(), keys_.end(), key) != keys_.end()) key.clear();
  items_.push_back(objNewMember);
  keys_.push_back(std::move(key));
  return items_.back();
}

clsTileCounter* clsColTileCounter::Item(int vntIndexKey) {
  if (vntIndexKey < 1 || vntIndexKey > Count()) return nullptr;
  return &items_[vntIndexKey - 1];
}

const clsTileCounter* clsColTileCounter::Item(int vntIndexKey) const {
  if (vntIndexKey < 1 || vntIndexKey > Count()) return nullptr;
  return &items_[vntIndexKey - 1];
}

clsTileCounter* clsColTileCounter::Item(std::string_view key) {
  if (key.empty()) return nullptr;
  auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? nullptr : &items_[it - keys_.begin()];
}

void clsColTileCounter::Remove(int vntIndexKey) {
  if (vntIndexKey < 1 || vntIndexKey > Count()) return;
  items_.erase(items_.begin() + (vntIndexKey - 1));
  keys_.erase(keys_.begin() + (vntIndexKey - 1));
}

void clsColTileCounter::Remove(std::string_view key) {
  if (key.empty()) return;
  auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it != keys_.end()) Remove(static_cast<int>(it - keys_.begin()) + 1);
}

void clsColTileCounter::Clear() {
  items_.clear();
  keys_.clear();
}

clsTileCounter& clsColTileCounter::GetNewTileCounter(int tileIndex) {
  return Add(clsTileCounter{static_cast<int16_t>(tileIndex), 0});
}

int clsColTileCounter::FindFirst(int tileIndex) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i].TileIndex == tileIndex) return i + 1;
  return 0;
}

int clsColTileCounter::FindLast(int tileIndex) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (items_[i].TileIndex == tileIndex) return i + 1;
  return 0;
}
