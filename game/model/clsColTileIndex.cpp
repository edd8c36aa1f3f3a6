#include "clsColTileIndex.h"

bool clsColTileIndex::Add(int objNewMember) {
  if (count_ >= kCapacity) return false;
  items_[count_++] = objNewMember;
  return true;
}

int clsColTileIndex::Item(int IndexKey) const {
  if (IndexKey < 1 || IndexKey > count_) return -1;
  return items_[IndexKey - 1];
}

void clsColTileIndex::Remove(int vntIndexKey) {
  if (vntIndexKey < 1 || vntIndexKey > count_) return;
  for (int i = vntIndexKey - 1; i + 1 < count_; ++i) items_[i] = items_[i + 1];
  --count_;
}

bool clsColTileIndex::Contains(int tile) const {
  for (int t : *this)
    if (t == tile) return true;
  return false;
}
