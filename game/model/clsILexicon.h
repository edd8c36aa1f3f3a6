#pragma once
// The lexicon questions word submission asks.
#include <string>

class clsILexicon {
 public:
  virtual ~clsILexicon() = default;
  virtual bool WordExists(const std::string& word) = 0;
  // Writes the search state to the trace log.
  virtual void DumpStatus() = 0;
};
