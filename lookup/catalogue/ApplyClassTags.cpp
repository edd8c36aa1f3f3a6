// Class-tag rules: each element that a rule's opening-tag pattern finds is
// ended by a line feed after its closing tag, so that "(opening.*)" takes in
// exactly the element, which the rule's template then wraps.
#include <set>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "HttpFunctions.h"
#include "RegexCache.h"

void ApplyClassTags(std::string& Text, const std::vector<clsClassTag>& Rules) {
  if (Rules.empty()) return;
  for (const clsClassTag& rule : Rules) {
    auto find = regexcache::Get(rule.RegExpFind);
    auto element = regexcache::Get("(" + rule.RegExpFind + ".*)");
    std::set<std::string> seen;  // tag names met for this rule, lower case
    // The matches are taken before this rule replaces anything.
    const auto matches = find->Execute(Text);
    for (const auto& m : matches) {
      if (m.SubMatched.empty() || !m.SubMatched[0]) continue;
      const std::string& name = m.SubMatches[0];
      if (!seen.insert(cp1252::ToLower(name)).second) continue;
      Text = regexcache::Replace(Text, "(</" + regexcache::Escape(name) + "[^<>]*>)", "$1\n");
      Text = element->Replace(Text, rule.RegExpRep);
    }
  }
  Text = regexcache::Replace(Text, "\n", "");
}
