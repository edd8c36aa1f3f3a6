#include "clsLetterLink.h"

#include <algorithm>

clsLetterLink::~clsLetterLink() {
  ClearChildren();
  DetachFromParent();
}

std::string clsLetterLink::getCurrentWord() const {
  std::vector<const clsLetterLink*> chain;
  for (const clsLetterLink* l = this; l; l = l->parent_) chain.push_back(l);
  std::string word;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) word += (*it)->tileValue_;
  return word;
}

bool clsLetterLink::IsTileOnPath(int tile) const { return ::IsTileOnPath(this, tile); }

bool IsTileOnPath(const clsLetterLink* link, int t) {
  for (; link; link = link->ParentLetter())
    if (link->TileIndex() == t) return true;
  return false;
}

void clsLetterLink::AddChild(clsLetterLink* child) {
  if (!child || child == this) return;
  child->DetachFromParent();
  child->childKey_ = "C" + std::to_string(children_.size());
  children_.emplace_back(child->childKey_, child);
  child->parent_ = this;
}

void clsLetterLink::ClearChildren() {
  for (auto& [key, child] : children_) child->parent_ = nullptr;
  children_.clear();
}

void clsLetterLink::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // By key, as the children were filed; the pointer guards against a key
  // that a removal in the middle made ambiguous.
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& e) { return e.first == childKey_ && e.second == this; });
  if (it == siblings.end())
    it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& e) { return e.second == this; });
  if (it != siblings.end()) siblings.erase(it);
  parent_ = nullptr;
}

void clsLetterLink::Reset() {
  ClearChildren();
  DetachFromParent();
  childKey_.clear();
  tileIndex_ = -1;
  tileValue_.clear();
  tileValueIndex_ = 0;
}
