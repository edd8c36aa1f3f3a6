#pragma once
// The tile counters of one level, in the order the tiles were first used.
// 1-based; entries may carry a key.
#include <string>
#include <string_view>
#include <vector>

#include "clsTileCounter.h"

class clsColTileCounter {
 public:
  // Appends a copy; returns the stored counter. A key already in use is
  // dropped (the counter is still added, without a key).
  clsTileCounter& Add(const clsTileCounter& objNewMember, std::string_view sKey = {});
  // The 1-based entry, or nullptr outside 1..Count / for an unknown key.
  clsTileCounter* Item(int vntIndexKey);
  const clsTileCounter* Item(int vntIndexKey) const;
  clsTileCounter* Item(std::string_view key);
  int Count() const { return static_cast<int>(items_.size()); }
  // Removes one entry and closes the gap; unknown positions are ignored.
  void Remove(int vntIndexKey);
  void Remove(std::string_view key);
  void Clear();
  // Appends a fresh counter (Counter 0) for a tile and returns it.
  clsTileCounter& GetNewTileCounter(int tileIndex);

  // Position (1-based) of the counter for `tileIndex`, searched from the
  // first or from the last entry; 0 when there is none.
  int FindFirst(int tileIndex) const;
  int FindLast(int tileIndex) const;

 private:
  std::vector<clsTileCounter> items_;
  std::vector<std::string> keys_;
};
