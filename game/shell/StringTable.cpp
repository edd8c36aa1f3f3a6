#include "StringTable.h"

#include <algorithm>

#include "Language.h"
#include "StringTableData.h"

bool StringTableText(int id, std::string& text) {
  if (id < 0) return false;
  const int lang = id / 1000;
  const int base = id % 1000;
  if (lang > 2) return false;
  const StringTableRow* end = kStringTableRows + kStringTableRowCount;
  const StringTableRow* row = std::lower_bound(
      kStringTableRows, end, base, [](const StringTableRow& r, int b) { return r.BaseId < b; });
  if (row == end || row->BaseId != base) return false;
  text = lang == 0 ? row->Spanish : lang == 1 ? row->English : row->Italian;
  return true;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(find, pos);
    if (hit == std::string_view::npos) break;
    out.append(text, pos, hit - pos);
    out.append(replacement);
    pos = hit + find.size();
  }
  out.append(text, pos, std::string_view::npos);
  return out;
}

std::string LoadTextFor(int offset, int baseId, const TextReplacements& replacements) {
  // Only a chosen language has texts; base + -1 would land on a neighbour.
  if (LanguageIndexForOffset(offset) < 0 || baseId < 0 || baseId >= 1000) return {};
  std::string text;
  if (!StringTableText(baseId + offset, text)) return {};
  for (const auto& [find, replacement] : replacements) text = ReplaceAll(text, find, replacement);
  return text;
}

std::string LoadText(int baseId, const TextReplacements& replacements) {
  return LoadTextFor(LanguageOffset(), baseId, replacements);
}
