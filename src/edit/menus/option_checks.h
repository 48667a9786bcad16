#pragma once
// The checks of the Options dialogs' numbers: each returns the message that
// refuses the value, or an empty text when the value may be taken.
#include <string_view>

namespace bom {

struct Settings;

enum class AlignField { kLeftMargin, kRightMargin, kFirstLineIndent, kLineSpacing };
enum class PrintField { kLeftColumn, kPaperLines, kFirstLine, kLastLine, kLineGap };

std::string_view check_align_value(const Settings& s, AlignField field, long value);
std::string_view check_print_value(const Settings& s, PrintField field, long value);

// Reads a typed number (decimal, an optional sign, blanks around it); false
// for anything else, so that a typing error is never taken as 0.
bool read_number(std::string_view text, long& value);

}  // namespace bom
