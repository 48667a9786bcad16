// File names (in their Johab DOS spelling) on the Johab screen.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "files/display_name.h"

namespace bom {
namespace {

TEST(DisplayName, HangulShowsAsItStandsAndOtherBytesAQuestionMark) {
  EXPECT_EQ(display_text("a.txt"), "a.txt");
  // Already Johab: shown as it is, not converted a second time.
  EXPECT_EQ(display_text("한글.txt"_j.view()), std::string("한글.txt"_j.view()));
  EXPECT_EQ(display_text("\xFF\xFEx"), "??x");  // host bytes that are no Johab character
  EXPECT_EQ(display_text("\xFF\xED\x95"), "???");          // stray and cut-off bytes
  EXPECT_EQ(display_text("tab\there"), "tab?here");
}

TEST(DisplayName, LongNamesAreCutWithAMarkAndNeverHalfACharacter) {
  EXPECT_EQ(display_name("12345678.TXT", 14), "12345678.TXT");
  EXPECT_EQ(display_name("a_rather_long_host_name.txt", 14), "a_rather_long~");
  // Seven syllables are 14 columns and fit; eight do not: six and the mark.
  const std::string seven(std::string_view("가가가가가가가"_j.view()));
  EXPECT_EQ(display_name(seven, 14).size(), 14u);
  const std::string cut = display_name(seven + "x", 14);
  EXPECT_EQ(cut.size(), 13u);
  EXPECT_EQ(cut.back(), CUT_NAME_MARK);
  EXPECT_EQ(cut.substr(0, 12), std::string("가가가가가가"_j.view()));
}

}  // namespace
}  // namespace bom
