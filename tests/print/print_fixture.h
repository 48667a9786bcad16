#pragma once
// A printer on a test bench: bytes collected, statuses scripted, questions
// answered from a list; glyphs from small made-up fonts.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "pc/printer_port.h"
#include "print/printer_job.h"
#include "screen/fonts.h"

namespace bom::test {

class BenchPrinter : public PrinterLink {
 public:
  std::uint8_t print_char(std::uint8_t byte) override {
    if (!statuses.empty()) {
      const std::uint8_t status = statuses.front();
      statuses.pop_front();
      if (status != PRINTER_READY) return status;
    }
    bytes.push_back(static_cast<char>(byte));
    return PRINTER_READY;
  }
  std::uint8_t end_job() override {
    ++jobs_ended;
    return PRINTER_READY;
  }
  void abandon() override { ++jobs_abandoned; }
  bool ask(std::string_view question, int& answer) override {
    questions.emplace_back(question);
    offered.push_back(answer);
    if (answers.empty()) return false;  // Esc
    answer = answers.front();
    answers.pop_front();
    return answer == 1;
  }

  std::string bytes;
  std::deque<std::uint8_t> statuses;  // returned before the byte is taken
  std::deque<int> answers;
  std::vector<std::string> questions;
  std::vector<int> offered;
  int jobs_ended = 0;
  int jobs_abandoned = 0;
};

// Fonts in which 'A' has a pixel at column r % 8 of row r, 'B' is a full
// block, and every other glyph is empty; two-byte glyphs come from empty
// buffers.
struct BenchFonts {
  BenchFonts() {
    for (int r = 0; r < 16; ++r) {
      fonts.single_font()['A' * 16 + r] = static_cast<std::uint8_t>(0x80 >> (r % 8));
      fonts.single_font()['B' * 16 + r] = 0xFF;
    }
    glyphs.single_font = fonts.single_font();
    glyphs.two_byte.hangul_font = fonts.hangul_font();
    glyphs.two_byte.symbol_font = fonts.symbol_font();
  }
  FontBuffers fonts;
  PrintGlyphs glyphs;
};

inline std::string bytes_of(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

}  // namespace bom::test
