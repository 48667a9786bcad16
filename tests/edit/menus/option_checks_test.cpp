// The Options dialogs' checks on typed numbers: which values are refused,
// with which message, and in which order the checks run.
#include "edit/menus/option_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "chars/korean_literal.h"
#include "config/settings.h"

namespace bom {
namespace {

// The expected texts are compared whole, leading blank included, so a case fails when the right
// value is refused by the wrong check.
constexpr auto kLeftTooSmall = " 1 보다는 커야 겠는데요."_j;
constexpr auto kLeftTooLarge = " 오른쪽 끝과 비교해 너무 큰수입니다."_j;
// Shared by both margins: either one can leave the indented first line too short.
constexpr auto kAgainstIndent = "들여쓰기 수에 비해서 큰수입니다."_j;
constexpr auto kRightTooLarge = " 254 보다는 작아야 합니다."_j;
constexpr auto kRightTooSmall = " 왼쪽끝과 비교해 너무 큰수입니다."_j;
constexpr auto kIndentTooLarge = " 양쪽끝과 비교해 너무 큰수 입니다."_j;
constexpr auto kSpacingTooLarge = " 좀 크다고 생각지 않으십니까? 10보단 작았으면 좋겠는데요."_j;
constexpr auto kNegative = " 0 이상 이여야 합니다."_j;
constexpr auto kAboveZero = " 0 보다는 커야 겠는데요."_j;
constexpr auto kTooLarge = " 너무 큰 수치 아닙니까? 다시 써주세요."_j;
constexpr auto kBeyondPaper = " 종이 길이보다 큰 수치 입니다. 다시 써주세요."_j;
constexpr auto kGapTooLarge = " 너무 큰 수치 같습니다."_j;

struct AlignCase {
  AlignField field;
  long value;
  std::string_view refusal;  // empty: taken
};

// The rows fit one rule: the right margin must lie at least 5 columns beyond the left margin, and
// also beyond left margin plus indent. Left 68 gives 75 - (68 + 2) = 5 and is taken, 69 leaves 4
// and fails on the indent, and 71 fails already on 75 - 71 = 4, which is tested first. An accepted
// value is not stored: right 254 is taken, yet indent 67 is still measured against 75.
TEST(OptionChecks, BlockAlignment) {
  Settings s;  // left 4, right 75, indent 2
  const AlignCase cases[] = {
      {AlignField::kLeftMargin, 0, kLeftTooSmall},
      {AlignField::kLeftMargin, 1, {}},
      {AlignField::kLeftMargin, 68, {}},
      {AlignField::kLeftMargin, 69, kAgainstIndent},
      {AlignField::kLeftMargin, 70, kAgainstIndent},
      {AlignField::kLeftMargin, 71, kLeftTooLarge},
      {AlignField::kRightMargin, 255, kRightTooLarge},
      {AlignField::kRightMargin, 254, {}},
      {AlignField::kRightMargin, 8, kRightTooSmall},
      {AlignField::kRightMargin, 10, kAgainstIndent},
      {AlignField::kRightMargin, 11, {}},
      {AlignField::kFirstLineIndent, 66, {}},
      {AlignField::kFirstLineIndent, 67, kIndentTooLarge},
      {AlignField::kFirstLineIndent, -3, {}},
      {AlignField::kLineSpacing, 10, {}},
      {AlignField::kLineSpacing, 11, kSpacingTooLarge},
      {AlignField::kLineSpacing, -1, kNegative},
  };
  for (const AlignCase& c : cases) {
    EXPECT_EQ(check_align_value(s, c.field, c.value), c.refusal)
        << static_cast<int>(c.field) << " " << c.value;
  }
}

struct PrintCase {
  PrintField field;
  long value;
  std::string_view refusal;
};

TEST(OptionChecks, Printing) {
  Settings s;
  s.paper_lines = 66;
  s.last_print_line = 10;
  const PrintCase cases[] = {
      {PrintField::kLeftColumn, 0, kAboveZero},   {PrintField::kLeftColumn, 1, {}},
      {PrintField::kLeftColumn, 300, {}},         {PrintField::kLeftColumn, 301, kTooLarge},
      {PrintField::kPaperLines, 0, kAboveZero},   {PrintField::kPaperLines, 400, {}},
      {PrintField::kPaperLines, 401, kTooLarge},  {PrintField::kFirstLine, 0, kAboveZero},
      {PrintField::kFirstLine, 66, {}},           {PrintField::kFirstLine, 67, kBeyondPaper},
      // A first line after the last one is taken.
      {PrintField::kFirstLine, 20, {}},           {PrintField::kLastLine, 67, kBeyondPaper},
      {PrintField::kLastLine, 1, {}},             {PrintField::kLineGap, -1, kNegative},
      {PrintField::kLineGap, 0, {}},              {PrintField::kLineGap, 200, {}},
      {PrintField::kLineGap, 201, kGapTooLarge},
  };
  for (const PrintCase& c : cases) {
    EXPECT_EQ(check_print_value(s, c.field, c.value), c.refusal)
        << static_cast<int>(c.field) << " " << c.value;
  }
}

TEST(OptionChecks, ReadNumber) {
  struct Case {
    const char* text;
    bool ok;
    // Compared for accepted texts only; the 0 in the refused rows is a filler.
    long value;
  };
  const Case cases[] = {{"68", true, 68},  {" 7 ", true, 7}, {"-3", true, -3}, {"+5", true, 5},
                        {"", false, 0},    {"-", false, 0},  {"1a", false, 0}, {"abc", false, 0},
                        {"0", true, 0},    {"99999", true, 99999}};
  for (const Case& c : cases) {
    // A start value that no row expects, so a read that reports success without storing its number
    // is caught.
    long v = -12345;
    EXPECT_EQ(read_number(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace bom
