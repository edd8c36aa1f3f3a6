// The README's list of categories and dictionaries is the catalogue's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildCatalogue.h"
#include "CatalogueListing.h"
#include "Cp1252.h"

namespace {

const char kBegin[] = "<!-- catalogue: made by CatalogueListing -->\n```\n";
const char kEnd[] = "```\n";

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(ReadmeCatalogue, ListsEveryCategoryAndDictionaryWithItsNumber) {
  const std::string readme = ReadFile(KB_README);
  ASSERT_FALSE(readme.empty()) << KB_README;
  const std::string expected = cp1252::ToUtf8(CatalogueListing(BuildCatalogue(clsEndpointConfig())));

  const size_t begin = readme.find(kBegin);
  ASSERT_NE(begin, std::string::npos) << "README.md has no catalogue block; it should read:\n"
                                      << kBegin << expected << kEnd;
  const size_t from = begin + sizeof(kBegin) - 1;
  const size_t end = readme.find(kEnd, from);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(readme.substr(from, end - from), expected) << "replace the README's block with:\n" << expected;
}

TEST(ReadmeCatalogue, ListingNumbersFromZeroInCatalogueOrder) {
  clsCatalogue c;
  c.CategoryNames = {"Espa\xF1ol", "English"};
  c.Categories.resize(2);
  c.Categories[0].emplace_back().Title = "Vox Definiciones";
  c.Categories[1].emplace_back().Title = "Cambridge";
  c.Categories[1].emplace_back().Title = "Garzanti Linguistica ";
  EXPECT_EQ(CatalogueListing(c),
            "/C0 Espa\xF1ol\n"
            "    /D0 Vox Definiciones\n"
            "/C1 English\n"
            "    /D0 Cambridge\n"
            "    /D1 Garzanti Linguistica\n");
}
