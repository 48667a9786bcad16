#pragma once
// ^K L S: the block's lines reflowed into one paragraph between the margins,
// broken by characters or by words, justified or ragged, with the first
// line indented and empty lines between the lines.
#include <cstdint>

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

enum FormatUnit : std::uint16_t {
  FORMAT_BY_CHAR = 0,         // 문자단위: breaks anywhere, never before a punctuation mark alone
  FORMAT_BY_WORD = 1,         // 어절단위: breaks between words
  FORMAT_BY_WORD_RAGGED = 2,  // 자름어절: between words, not justified
};

// Replaces the line block with its reflowed paragraph; the old lines go to
// the undelete ring. When memory or the line limit runs out the document is
// left exactly as it was (lines, block, cursor, modified flag).
void format_paragraph(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
