#include "Collation.h"


namespace collation {

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return Compare(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace collation
