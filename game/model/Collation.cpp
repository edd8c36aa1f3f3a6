#include "Collation.h"

#include <array>

#include "Cp1252.h"

namespace collation {
namespace {

// Weights: other characters 0..255, "$" 256, letters from 257 on.
constexpr int kDollar = 256;
constexpr int kLetterBase = 257;

struct Tables {
  std::array<int, 256> primary{};
  std::array<int, 256> accent{};
};

Tables Build() {
  Tables t;
  for (int c = 0; c < 256; ++c) {
    t.primary[c] = cp1252::ToUpper(static_cast<unsigned char>(c));
    t.accent[c] = 0;
  }
  t.primary['$'] = kDollar;
  // A..N, then Ñ, then O..Z.
  for (int c = 'A'; c <= 'Z'; ++c) {
    int rank = c - 'A' + (c > 'N' ? 1 : 0);
    t.primary[c] = kLetterBase + rank;
    t.primary[c + 32] = kLetterBase + rank;
  }
  t.primary[0xD1] = t.primary[0xF1] = kLetterBase + ('N' - 'A') + 1;  // Ñ ñ
  // Accented vowels, upper case; lower case is 0x20 above in Windows-1252.
  struct Vowel { char bare; const char* accented; };
  static const Vowel vowels[] = {
      {'A', "\xC0\xC1\xC2\xC3\xC4\xC5"},
      {'E', "\xC8\xC9\xCA\xCB"},
      {'I', "\xCC\xCD\xCE\xCF"},
      {'O', "\xD2\xD3\xD4\xD5\xD6"},
      {'U', "\xD9\xDA\xDB\xDC"},
  };
  for (const Vowel& v : vowels) {
    for (int k = 0; v.accented[k]; ++k) {
      unsigned char up = static_cast<unsigned char>(v.accented[k]);
      for (unsigned char c : {up, static_cast<unsigned char>(up + 0x20)}) {
        t.primary[c] = t.primary[static_cast<unsigned char>(v.bare)];
        t.accent[c] = k + 1;
      }
    }
  }
  return t;
}

const Tables& Get() {
  static const Tables tables = Build();
  return tables;
}

}  // namespace

int PrimaryWeight(unsigned char c) { return Get().primary[c]; }
int AccentRank(unsigned char c) { return Get().accent[c]; }

int Compare(std::string_view a, std::string_view b) {
  const Tables& t = Get();
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    int wa = t.primary[static_cast<unsigned char>(a[i])];
    int wb = t.primary[static_cast<unsigned char>(b[i])];
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < n; ++i) {
    int ra = t.accent[static_cast<unsigned char>(a[i])];
    int rb = t.accent[static_cast<unsigned char>(b[i])];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  return 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return Compare(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace collation
