// How a lookup ends in the window, driven by keys: what the views say when
// part of a page cannot be searched, when the user stops a lookup, when the
// site answers with an error, and which status texts stay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cp1252.h"
#include "WindowFixture.h"

using loopback::Reply;
using loopback::Request;
using ::testing::HasSubstr;

namespace {

class WindowFlow : public windowtest::WindowFixture {};

// A WordReference definition page whose "See Also" block holds a run of
// blanks that the alternatives pattern cannot get through.
std::string SeeAlsoWithBlankRun() {
  return "<html><body><p>HarperCollins Publishers:</p><p>house n. a building to live in</p>"
         "<p>English Definition</p><p>your Website</p><p>See Also:</p><p>household" +
         std::string(4000, ' ') + "housing</p></body></html>";
}

TEST_F(WindowFlow, AnAlternativesBlockTheEngineGivesUpOnLeavesTheDefinitionShown) {
  Serve([](const Request&) { return Reply::Whole(loopback::WithLength("200 OK", SeeAlsoWithBlankRun())); });
  window->ChooseCategory(1);
  window->SelectDictionary(4);  // WordReference Definitions
  TypeAndSearch("house");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Definition(), "house n. a building to live in");
  EXPECT_THAT(Alternatives(), HasSubstr("The dictionary page could not be searched"));
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(window->cboWord->itemText(0), "house");  // found, so in the history
}

}  // namespace
