#include "ExtractionPattern.h"

#include <cctype>
#include <vector>

namespace {

// The pattern's tokens at the top level: an escape pair, a whole character
// class, or a single character. Empty when the pattern is cut short.
std::vector<std::string_view> Tokens(std::string_view p) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < p.size();) {
    size_t len = 1;
    if (p[i] == '\\') {
      if (i + 1 >= p.size()) return {};
      len = 2;
    } else if (p[i] == '[') {
      size_t j = i + 1;
      if (j < p.size() && p[j] == '^') ++j;
      if (j < p.size() && p[j] == ']') ++j;  // a leading "]" is a member
      while (j < p.size() && p[j] != ']') j += p[j] == '\\' ? 2 : 1;
      if (j >= p.size()) return {};
      len = j + 1 - i;
    }
    out.push_back(p.substr(i, len));
    i += len;
  }
  return out;
}

bool IsLiteral(std::string_view t) {
  if (t.size() == 2) {
    const unsigned char c = static_cast<unsigned char>(t[1]);
    return c == 'r' || c == 'n' || c == 't' || !std::isalnum(c);
  }
  return t.size() == 1 && std::string_view("^$.|?*+()[]{}").find(t[0]) == std::string_view::npos;
}

bool IsBlank(std::string_view t) { return t == "\\s" || t == "[\\s]"; }

}  // namespace

std::string WithLinearEnd(std::string_view pattern) {
  const std::string original(pattern);
  if (pattern.find("(?") != std::string_view::npos || pattern.find("(*") != std::string_view::npos ||
      pattern.find("\\Q") != std::string_view::npos)
    return original;
  const std::vector<std::string_view> t = Tokens(pattern);
  // An alternative elsewhere could end the group before "[\d\D]*". And
  // the groups must pair up, so that the ")" below closes one at the top
  // level (a pattern that does not compile keeps its own error).
  int depth = 0;
  for (std::string_view token : t) {
    if (token == "|") return original;
    depth += token == "(" ? 1 : token == ")" ? -1 : 0;
    if (depth < 0) return original;
  }
  if (depth != 0) return original;
  // The literal end: tokens from the back while they are plain text.
  size_t end = t.size();
  while (end > 0 && IsLiteral(t[end - 1])) --end;
  if (end == t.size()) return original;  // no closing text
  // Before it, the blank run's count: "*", "+" or "{", digits, ",", "}".
  size_t q = end;
  std::string fixed;
  if (q >= 1 && (t[q - 1] == "*" || t[q - 1] == "+")) {
    fixed = t[q - 1] == "+" ? "\\s" : "";
    q -= 1;
  } else if (q >= 1 && t[q - 1] == "}") {
    size_t k = q - 1;
    if (k < 1 || t[k - 1] != ",") return original;
    --k;
    std::string digits;
    while (k >= 1 && t[k - 1].size() == 1 && std::isdigit(static_cast<unsigned char>(t[k - 1][0]))) {
      digits.insert(digits.begin(), t[k - 1][0]);
      --k;
    }
    if (digits.empty() || k < 1 || t[k - 1] != "{") return original;
    fixed = "\\s{" + digits + "}";
    q = k - 1;
  } else {
    return original;
  }
  // The run itself, after the group that a greedy "[\d\D]*" ends.
  if (q < 4 || !IsBlank(t[q - 1]) || t[q - 2] != ")" || t[q - 3] != "*" || t[q - 4] != "[\\d\\D]")
    return original;
  std::string out;
  for (size_t i = 0; i + 1 < q; ++i) out += t[i];  // up to and with ")"
  out += fixed;
  for (size_t i = end; i < t.size(); ++i) out += t[i];
  return out;
}
