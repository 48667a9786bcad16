/*
 * Judges the numbers typed in the option dialogs, and parses the typed text that they come from. A
 * dialog first passes the text to read_number, then hands the result to check_align_value or
 * check_print_value together with the settings now in force. The checks store nothing: a value is
 * held against the configuration's limits and its neighbouring settings, and the first limit it
 * breaks picks the message.
 */
#include "edit/menus/option_checks.h"

#include "chars/korean_literal.h"
#include "config/config_fields.h"
#include "config/settings.h"

namespace bom {

namespace {

constexpr auto kLeftTooSmall = " 1 보다는 커야 겠는데요."_j;
constexpr auto kLeftTooLarge = " 오른쪽 끝과 비교해 너무 큰수입니다."_j;
constexpr auto kAgainstIndent = "들여쓰기 수에 비해서 큰수입니다."_j;
constexpr auto kRightTooLarge = " 254 보다는 작아야 합니다."_j;
constexpr auto kRightTooSmall = " 왼쪽끝과 비교해 너무 큰수입니다."_j;
constexpr auto kIndentTooLarge = " 양쪽끝과 비교해 너무 큰수 입니다."_j;
constexpr auto kSpacingTooLarge = " 좀 크다고 생각지 않으십니까? 10보단 작았으면 좋겠는데요."_j;
constexpr auto kSpacingNegative = " 0 이상 이여야 합니다."_j;
constexpr auto kAboveZero = " 0 보다는 커야 겠는데요."_j;
constexpr auto kTooLarge = " 너무 큰 수치 아닙니까? 다시 써주세요."_j;
constexpr auto kBeyondPaper = " 종이 길이보다 큰 수치 입니다. 다시 써주세요."_j;
constexpr auto kGapTooLarge = " 너무 큰 수치 같습니다."_j;

}  // namespace

std::string_view check_align_value(const Settings& s, AlignField field, long v) {
  const long left = s.left_margin, right = s.right_margin, indent = s.first_line_indent;
  switch (field) {
    case AlignField::kLeftMargin:
      if (v < config_entry("right_margin").low) return kLeftTooSmall;
      if (v > right - MIN_MARGIN_GAP) return kLeftTooLarge;
      // The indent must fit too: with a right margin of 70 and an indent of 5, the left margin may
      // go no higher than 65 - MIN_MARGIN_GAP. An indent of 0 or less adds nothing to the test
      // above.
      if (right - v < indent + MIN_MARGIN_GAP) return kAgainstIndent;
      return {};
    case AlignField::kRightMargin:
      if (v > config_entry("right_margin").high) return kRightTooLarge;
      if (v < left + MIN_MARGIN_GAP) return kRightTooSmall;
      if (v - left < indent + MIN_MARGIN_GAP) return kAgainstIndent;
      return {};
    case AlignField::kFirstLineIndent:
      // Only the upper side is tested, so a negative indent is accepted.
      if (v > right - left - MIN_MARGIN_GAP) return kIndentTooLarge;
      return {};
    case AlignField::kLineSpacing:
      if (v > config_entry("line_spacing").high) return kSpacingTooLarge;
      // Formatting needs 0..10; a negative count is refused like a negative gap.
      if (v < 0) return kSpacingNegative;
      return {};
  }
  return {};
}

std::string_view check_print_value(const Settings& s, PrintField field, long v) {
  switch (field) {
    case PrintField::kLeftColumn:
      if (v < 1) return kAboveZero;
      if (v > config_entry("print_left_col").high) return kTooLarge;
      return {};
    case PrintField::kPaperLines:
      if (v < 1) return kAboveZero;
      if (v > config_entry("paper_lines").high) return kTooLarge;
      return {};
    case PrintField::kFirstLine:
    case PrintField::kLastLine:
      if (v < 1) return kAboveZero;
      if (v > s.paper_lines) return kBeyondPaper;
      return {};
    case PrintField::kLineGap:
      if (v < 0) return kSpacingNegative;
      if (v > config_entry("line_gap").high) return kGapTooLarge;
      return {};
  }
  return {};
}

bool read_number(std::string_view text, long& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // A sign must touch its digits: "- 5" finds no digit after the sign and is refused below.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long n = 0;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    n = n * 10 + (text[i++] - '0');
    ++digits;
    // Stopping past 99999 keeps n far from overflow however long the text is: 123456 is refused at
    // its sixth digit.
    if (n > 99999) return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Anything left over, as in "12a" or "1 2", is refused, and value keeps what it held.
  if (digits == 0 || i != text.size()) return false;
  value = negative ? -n : n;
  return true;
}

}  // namespace bom
