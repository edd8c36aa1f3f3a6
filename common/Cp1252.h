#pragma once
// Windows-1252 codec. All program text, files and wire data are 8-bit
// Windows-1252 bytes held in std::string; this is the only conversion point
// to and from Unicode (UTF-8 for terminals, UTF-16 for the Qt edge).
#include <cstdint>
#include <string>
#include <string_view>

namespace cp1252 {

// Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same number, so every byte round-trips.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte for a code point, or false when it has none.
bool FromUnicode(char32_t cp, unsigned char& byte);

// Windows-1252 text to UTF-8.
std::string ToUtf8(std::string_view text);

// UTF-8 text to Windows-1252. Characters the code page lacks, and malformed
// UTF-8 sequences, become `replacement`.
std::string FromUtf8(std::string_view utf8, char replacement = '?');

// UTF-16 code units (for the Qt edge) in both directions.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view utf16, char replacement = '?');

// Case mapping over Windows-1252 letters (ASCII, the accented Latin-1 letters,
// and the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ). Bytes without a case pair are unchanged.
unsigned char ToUpper(unsigned char c);
unsigned char ToLower(unsigned char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace cp1252
