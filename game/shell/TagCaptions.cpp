#include "TagCaptions.h"

#include <charconv>

#include "StringTable.h"

namespace {
// A Tag is a base id when it is a whole decimal number (blanks around allowed).
bool TagNumber(const std::string& tag, int& id) {
  size_t b = tag.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = tag.find_last_not_of(" \t") + 1;
  const char* first = tag.data() + b;
  const char* last = tag.data() + e;
  auto [ptr, ec] = std::from_chars(first, last, id);
  return ec == std::errc() && ptr == last;
}
}  // namespace

void ApplyTagCaptions(const std::vector<clsITagControl*>& controls) {
  for (clsITagControl* control : controls) {
    if (!control) continue;
    switch (control->Kind()) {
      case ControlKind::Label:
      case ControlKind::CommandButton:
      case ControlKind::Frame:
      case ControlKind::CheckBox: break;
      default: continue;
    }
    int id = 0;
    if (!TagNumber(control->Tag(), id)) continue;
    control->SetCaption(LoadText(id));
  }
}
