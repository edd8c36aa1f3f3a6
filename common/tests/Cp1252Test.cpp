#include <gtest/gtest.h>

#include "Cp1252.h"

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all)), all);
  EXPECT_EQ(cp1252::FromUtf16(cp1252::ToUtf16(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(cp1252::ToUtf8("\xD1" "and\x80"), "\xC3\x91" "and\xE2\x82\xAC");
  EXPECT_EQ(cp1252::FromUtf8("\xE2\x82\xAC \xC5\x93"), "\x80 \x9C");
  // Not in the code page, and malformed UTF-8.
  EXPECT_EQ(cp1252::FromUtf8("\xE4\xB8\x80|\xC3|\xFF"), "?|?|?");
  EXPECT_EQ(cp1252::ToUpper("a\xF1\xE9\x9C\xFF\xF7"), "A\xD1\xC9\x8C\x9F\xF7");
  EXPECT_EQ(cp1252::ToLower("\xD1\xD7Z"), "\xF1\xD7z");
}
