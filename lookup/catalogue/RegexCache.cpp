#include "RegexCache.h"

#include <unordered_map>

namespace regexcache {

namespace {
// Pages bring their own tag names and colours into patterns; the cache is
// dropped when it grows past this so that a long session stays small.
constexpr size_t kMaxEntries = 512;
}  // namespace

std::shared_ptr<const clsRegex> Get(std::string_view pattern) {
  thread_local std::unordered_map<std::string, std::shared_ptr<const clsRegex>> cache;
  std::string key(pattern);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kMaxEntries) cache.clear();
  auto re = std::make_shared<const clsRegex>(pattern, clsRegex::kIgnoreCase | clsRegex::kGlobal);
  cache.emplace(std::move(key), re);
  return re;
}

std::string Replace(std::string_view subject, std::string_view pattern, std::string_view replacement) {
  return Get(pattern)->Replace(subject, replacement);
}

std::string Escape(std::string_view literal) {
  std::string out;
  out.reserve(literal.size() * 2);
  for (char c : literal) {
    switch (c) {
      case '\\': case '^': case '$': case '.': case '|': case '?': case '*': case '+':
      case '(': case ')': case '[': case ']': case '{': case '}': case '/': case '-':
        out += '\\';
        break;
      default:
        break;
    }
    out += c;
  }
  return out;
}

}  // namespace regexcache
