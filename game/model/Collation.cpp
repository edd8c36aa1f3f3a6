#include "Collation.h"

#include <array>
#include <cstdint>

#include "Cp1252.h"

namespace collation {
namespace {

// Weights: other characters 0..255, "$" 256, letters from 257 on.
constexpr int kDollar = 256;
constexpr int kLetterBase = 257;

struct Tables {
  std::array<int16_t, 256> primary{};
  std::array<int8_t, 256> accent{};
};

constexpr Tables Build() {
  Tables t;
  for (int c = 0; c < 256; ++c) {
    t.primary[c] = cp1252::ToUpper(static_cast<unsigned char>(c));
    t.accent[c] = 0;
  }
  t.primary['$'] = kDollar;
  // A..N, then Ñ, then O..Z.
  for (int c = 'A'; c <= 'Z'; ++c) {
    int rank = c - 'A' + (c > 'N' ? 1 : 0);
    t.primary[c] = static_cast<int16_t>(kLetterBase + rank);
    t.primary[c + 32] = static_cast<int16_t>(kLetterBase + rank);
  }
  t.primary[0xD1] = t.primary[0xF1] = kLetterBase + ('N' - 'A') + 1;  // Ñ ñ
  // Accented vowels, upper case; lower case is 0x20 above in Windows-1252.
  struct Vowel {
    char bare;
    unsigned char first, last;  // a run of accented forms, in rank order
  };
  constexpr Vowel vowels[] = {{'A', 0xC0, 0xC5}, {'E', 0xC8, 0xCB}, {'I', 0xCC, 0xCF},
                              {'O', 0xD2, 0xD6}, {'U', 0xD9, 0xDC}};
  for (const Vowel& v : vowels) {
    for (int up = v.first; up <= v.last; ++up) {
      for (int c : {up, up + 0x20}) {
        t.primary[c] = t.primary[static_cast<unsigned char>(v.bare)];
        t.accent[c] = static_cast<int8_t>(up - v.first + 1);
      }
    }
  }
  return t;
}

constexpr Tables kTables = Build();

}  // namespace

int Compare(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  for (size_t i = 0; i < n; ++i) {
    if (pa[i] == pb[i]) continue;
    int wa = kTables.primary[pa[i]];
    int wb = kTables.primary[pb[i]];
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < n; ++i) {
    if (pa[i] == pb[i]) continue;
    int ra = kTables.accent[pa[i]];
    int rb = kTables.accent[pb[i]];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  return 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return Compare(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace collation
