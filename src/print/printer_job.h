#pragma once
// One print job: the byte stream of a print mode for a sequence of lines,
// with the sheet handling (first and last print line, form feeds, line gap),
// queued in the shared I/O buffer and sent after every line through the BIOS
// printer service.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "chars/glyph_rule.h"

namespace bom {

// The sheet values of the configuration that a job uses.
struct PrintSheet {
  std::uint16_t mode = 0;              // 0..9; other values print nothing
  std::uint16_t left_col = 1;          // text starts at this column of the paper
  std::uint16_t paper_lines = 66;
  std::uint16_t first_print_line = 1;
  std::uint16_t last_print_line = 66;
  std::uint16_t line_gap = 0;          // extra feed after every line
};

// The glyphs of the graphics modes: single-byte codes from the 8x16 font,
// two-byte codes by the glyph rule.
struct PrintGlyphs {
  const std::uint8_t* single_font = nullptr;  // 256 glyphs of 16 bytes
  GlyphSources two_byte;
};

// Where the bytes go and who answers when the printer is in trouble.
class PrinterLink {
 public:
  virtual ~PrinterLink() = default;
  // INT 17h function 0: sends one byte, returns the status bits.
  virtual std::uint8_t print_char(std::uint8_t byte) = 0;
  // The job is over: what is held back goes to the printer. Status bits.
  virtual std::uint8_t end_job() = 0;
  // The job was given up: what the port holds back is dropped.
  virtual void abandon() = 0;
  // A yes/no question; answer (1 yes) is offered and updated. True for yes.
  virtual bool ask(std::string_view question, int& answer) = 0;
};

// The bytes below this offset of the buffer wait to be sent; above it the
// raster modes build the sixteen pixel rows of a line.
inline constexpr std::size_t PRINT_RASTER_AT = 0x2C00;
// Columns of a printed line: left margin and the longest text.
inline constexpr std::size_t PRINT_LINE_MAX = 299 + 254;

class PrinterJob {
 public:
  // buffer: the shared I/O buffer (more than PRINT_RASTER_AT bytes).
  PrinterJob(const PrintSheet& sheet, const PrintGlyphs& glyphs, std::span<std::uint8_t> buffer,
             PrinterLink& link);

  // Empties the buffer, starts the sheet at line 1 and queues the mode's
  // start sequence.
  void printer_begin();
  // Prints one line of text (no terminator) with the sheet handling.
  // Returns 0 when sending failed.
  int print_line(std::span<const std::uint8_t> text);
  int print_line(std::string_view text);
  // Queues a form feed, sends the buffer and ends the job at the port.
  // Returns 0 when sending failed.
  int printer_end();
  // Sends the queued bytes, asking the printer-status questions. Returns 0
  // when the user gave up.
  int printer_send();

  std::uint16_t sheet_line() const { return sheet_line_; }

 private:
  bool put(std::uint8_t byte);
  bool put(std::string_view bytes);
  bool put_decimal(unsigned value);
  bool print_body(std::span<const std::uint8_t> line);
  bool print_line_end();
  bool print_8pin(std::span<const std::uint8_t> line);
  bool print_24pin(std::span<const std::uint8_t> line);
  bool print_raster(std::span<const std::uint8_t> line);
  // The 16 rows of the glyph of the character at line[at] (the leftmost
  // pixel in bit 15); returns its width in bytes (1 or 2).
  int glyph_rows(std::span<const std::uint8_t> line, std::size_t at, std::array<std::uint16_t, 16>& rows) const;
  // Retries a status that shows trouble; false when the user gave up.
  bool answer_trouble(std::uint8_t status, bool& retry);

  PrintSheet sheet_;
  PrintGlyphs glyphs_;
  std::span<std::uint8_t> buffer_;
  PrinterLink& link_;
  std::size_t count_ = 0;      // bytes queued
  std::uint16_t sheet_line_ = 1;
  bool failed_ = false;        // sending failed: nothing more is queued
  std::array<int, 3> answers_ = {1, 1, 1};  // out of paper, time-out, I/O error
  std::array<std::uint8_t, PRINT_LINE_MAX + 1> line_{};
};

}  // namespace bom
