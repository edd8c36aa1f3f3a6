#pragma once
// Compiled patterns of the HTML conversion, kept per thread so that a page
// does not pay for compiling the same thirty patterns again. Every pattern
// here ignores case and processes every match; "." stops at a line feed.
#include <memory>
#include <string>
#include <string_view>

#include "Regex.h"

namespace regexcache {

// The compiled form of `pattern` with kIgnoreCase | kGlobal. Shared, so that
// it stays valid when the cache is trimmed while a caller still holds it.
std::shared_ptr<const clsRegex> Get(std::string_view pattern);

// Shorthands over Get().
std::string Replace(std::string_view subject, std::string_view pattern, std::string_view replacement);

// Regex-escapes a literal so that it can be spliced into a pattern.
std::string Escape(std::string_view literal);

}  // namespace regexcache
