#pragma once
// The one word order shared by the lexicon files and their reader, so that a
// shipped lexicon searches correctly whatever the user's locale.
//
// Over Windows-1252 bytes, case-insensitive:
//   1. every character that is not "$" and not a letter below sorts first,
//      among themselves by the byte value of their upper-case form;
//   2. then "$" (the plural mark of tabbed lexicons);
//   3. then the letters A to N, "Ñ", O to Z.
// An accented vowel (À Á Â Ã Ä Å, È É Ê Ë, Ì Í Î Ï, Ò Ó Ô Õ Ö, Ù Ú Û Ü, either
// case) sorts with its bare vowel; only when two words are otherwise equal does
// the accent decide, bare vowel first, then the accents in the order listed.
// Two words compare equal exactly when their upper-case forms are identical,
// so the order is total over upper-case words.
#include <string_view>

namespace collation {

// -1, 0 or +1.
int Compare(std::string_view a, std::string_view b);

// Compare(a, b) == 0: words of different lengths are never equal, which
// spares the table look-ups.
inline bool Equal(std::string_view a, std::string_view b) { return a.size() == b.size() && Compare(a, b) == 0; }

// True when the first size(prefix) characters of `text` compare equal to it.
bool StartsWith(std::string_view text, std::string_view prefix);

// Strict weak order for std::sort and friends.
inline bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }

}  // namespace collation
