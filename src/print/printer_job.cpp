/*
 * Turns lines of text into the bytes of one print mode and passes them to a PrinterLink. A job
 * runs printer_begin, then print_line for each line, then printer_end. print_line has print_body
 * and print_line_end queue bytes with put, and printer_send hands them over one at a time, with
 * answer_trouble asking the user when the link reports a problem. A refusal sets failed_, after
 * which put and printer_send fail until the next printer_begin. The buffer holds the queue and,
 * for PCL, a work area above it.
 */
#include "print/printer_job.h"

#include <algorithm>
#include <cstring>

#include "pc/printer_port.h"
#include "print/print_modes.h"
#include "print/stretch_rows.h"
#include "chars/johab_chars.h"
#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

constexpr std::uint8_t ESC = 0x1B;
constexpr std::uint8_t FORM_FEED = 0x0C;

constexpr auto kOutOfPaper = " 종이가 없습니다. 계속 인쇄를 할까요? "_j;
constexpr auto kTimeOut = " 프린터가 먹통입니다. 다시 해볼까요? "_j;
constexpr auto kIoError = " 입출력에 문제가 생겼습니다. 다시 해볼까요?"_j;

}  // namespace

PrinterJob::PrinterJob(const PrintSheet& sheet, const PrintGlyphs& glyphs, std::span<std::uint8_t> buffer,
                       PrinterLink& link)
    : sheet_(sheet), glyphs_(glyphs), buffer_(buffer), link_(link) {}

// Only queues the reset bytes; they go out with the first send. The answers_ slots are left as
// they were, while a failure of the previous job is forgotten.
void PrinterJob::printer_begin() {
  count_ = 0;
  sheet_line_ = 1;
  failed_ = false;
  switch (print_kind(sheet_.mode)) {
    case PrintKind::kEscPText:
    case PrintKind::kEscP8Pin:
    case PrintKind::kEscP24Pin:
      put(ESC);
      put('@');
      break;
    case PrintKind::kPclRaster:
      put(ESC);
      put('E');
      put(ESC);
      put("*t");
      put_decimal(static_cast<unsigned>(pcl_resolution(sheet_.mode)));
      put('R');
      break;
    default:
      break;
  }
}

// The queue never grows past PRINT_RASTER_AT, because print_raster may have finished rows stored
// from there on, and a send in the middle of a line must leave them intact.
bool PrinterJob::put(std::uint8_t byte) {
  if (failed_) return false;
  // A line longer than the queue goes out in pieces; the printer sees the
  // same bytes.
  if (count_ >= std::min(PRINT_RASTER_AT, buffer_.size()) && !printer_send()) return false;
  buffer_[count_++] = byte;
  return true;
}

bool PrinterJob::put(std::string_view bytes) {
  for (char c : bytes)
    if (!put(static_cast<std::uint8_t>(c))) return false;
  return true;
}

// Digits come out lowest first and are queued in reverse: 300 is stored as 0, 0, 3. The do loop
// makes zero print as one digit.
bool PrinterJob::put_decimal(unsigned value) {
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0)
    if (!put(static_cast<std::uint8_t>(digits[--n]))) return false;
  return true;
}

int PrinterJob::print_line(std::string_view text) {
  return print_line(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int PrinterJob::print_line(std::span<const std::uint8_t> text) {
  if (print_kind(sheet_.mode) == PrintKind::kNone) return 1;
  if (sheet_line_ == 1) {
    for (int i = 1; i < sheet_.first_print_line; ++i) {
      const bool ok = print_body({}) && print_line_end() && printer_send();
      ++sheet_line_;
      if (!ok) return 0;
    }
  }
  // Columns count from 1, so left_col 5 gives four spaces, and 0 or 1 gives none. Text that does
  // not fit in PRINT_LINE_MAX after the margin is cut off.
  const std::size_t margin = std::min<std::size_t>(sheet_.left_col > 0 ? sheet_.left_col - 1u : 0u, 299);
  const std::size_t length = std::min(text.size(), PRINT_LINE_MAX - margin);
  std::memset(line_.data(), ' ', margin);
  std::memcpy(line_.data() + margin, text.data(), length);
  const std::span<const std::uint8_t> line(line_.data(), margin + length);
  const bool ok = print_body(line) && print_line_end() && printer_send();
  ++sheet_line_;
  if (sheet_line_ > sheet_.last_print_line) {
    sheet_line_ = 1;
    if (sheet_.last_print_line < sheet_.paper_lines || sheet_.mode >= 6) put(FORM_FEED);
  }
  return ok ? 1 : 0;
}

int PrinterJob::printer_end() {
  // A mode that prints nothing gets no form feed, but the link's job is still ended below.
  if (print_kind(sheet_.mode) != PrintKind::kNone && (!put(FORM_FEED) || !printer_send())) return 0;
  for (;;) {
    bool retry = false;
    const std::uint8_t status = link_.end_job();
    if (!answer_trouble(status, retry)) return 0;
    if (!retry) return 1;
  }
}

// Returns false only when the user declines, which fails the whole job. Otherwise retry tells the
// caller whether to repeat its call. If several status bits are set, only the first in this order
// is asked about; each question has its own answer slot.
bool PrinterJob::answer_trouble(std::uint8_t status, bool& retry) {
  std::string_view question;
  int* answer = nullptr;
  if (status & PRINTER_OUT_OF_PAPER) {
    question = kOutOfPaper;
    answer = &answers_[0];
  } else if (status & PRINTER_TIME_OUT) {
    question = kTimeOut;
    answer = &answers_[1];
  } else if (status & PRINTER_IO_ERROR) {
    question = kIoError;
    answer = &answers_[2];
  } else {
    retry = false;
    return true;
  }
  if (!link_.ask(question, *answer)) {
    failed_ = true;
    return false;
  }
  retry = true;
  return true;
}

int PrinterJob::printer_send() {
  if (failed_) return 0;
  for (std::size_t i = 0; i < count_; ++i) {
    // The same byte is offered again until it is accepted or the user gives up, in which case the
    // rest of the queue is dropped.
    for (;;) {
      bool retry = false;
      if (!answer_trouble(link_.print_char(buffer_[i]), retry)) {
        count_ = 0;
        return 0;
      }
      if (!retry) break;
    }
  }
  count_ = 0;
  return 1;
}

bool PrinterJob::print_body(std::span<const std::uint8_t> line) {
  switch (print_kind(sheet_.mode)) {
    case PrintKind::kPlain:
    case PrintKind::kEscPText:
      if (print_in_wansung(sheet_.mode)) {
        // Converted on a copy: the line buffer may hold the caller's text.
        std::array<std::uint8_t, PRINT_LINE_MAX> converted;
        std::copy(line.begin(), line.end(), converted.begin());
        text_to_wansung(converted.data(), line.size());
        for (std::size_t i = 0; i < line.size(); ++i)
          if (!put(converted[i])) return false;
        return true;
      }
      for (std::uint8_t byte : line)
        if (!put(byte)) return false;
      return true;
    case PrintKind::kEscP8Pin:
      return print_8pin(line);
    case PrintKind::kEscP24Pin:
      return print_24pin(line);
    case PrintKind::kPclRaster:
      return print_raster(line);
    case PrintKind::kNone:
      break;
  }
  return true;
}

bool PrinterJob::print_line_end() {
  switch (print_kind(sheet_.mode)) {
    case PrintKind::kPlain:
      return put(0x0A) && put(0x0D);
    case PrintKind::kEscPText:
    case PrintKind::kEscP8Pin:
    case PrintKind::kEscP24Pin:
      // The cap keeps the distance at 224 or less, so it fits the command's single byte. A gap of
      // 6 feeds 30 units.
      return put(ESC) && put('J') && put(static_cast<std::uint8_t>(24 + std::min<int>(sheet_.line_gap, 200))) &&
             put(0x0D);
    case PrintKind::kPclRaster:
      // Each unit of gap is an empty raster row, which moves down one dot row.
      for (int i = 0; i < sheet_.line_gap; ++i)
        if (!put(ESC) || !put("*b0W")) return false;
      return true;
    case PrintKind::kNone:
      break;
  }
  return true;
}

// Fills rows with the leftmost pixel in bit 15 and returns 2 for a pair, else 1. That is both the
// text bytes used and the glyph's width in bytes, so a line is always 8 dots wide per text byte;
// the column and byte counts sent ahead of the image data rely on this.
int PrinterJob::glyph_rows(std::span<const std::uint8_t> line, std::size_t at,
                           std::array<std::uint16_t, 16>& rows) const {
  const std::uint8_t byte = line[at];
  if (is_lead_byte(byte) && at + 1 < line.size()) {
    std::uint8_t glyph[32];
    glyph_of_code(glyphs_.two_byte, byte, line[at + 1], glyph);
    for (int r = 0; r < 16; ++r) rows[r] = static_cast<std::uint16_t>(glyph[r * 2] << 8 | glyph[r * 2 + 1]);
    return 2;
  }
  // A lone lead byte at the end of a line is printed as the single-byte code.
  const std::uint8_t* glyph = glyphs_.single_font + byte * 16;
  for (int r = 0; r < 16; ++r) rows[r] = static_cast<std::uint16_t>(glyph[r] << 8);
  return 1;
}

// Prints the 16 glyph rows with 8 pins in two interleaved passes: rows 0, 2 to 14 first, then 1, 3
// to 15. The small feed after the first pass puts the odd rows between the even ones, and the
// carriage return lines both passes up.
bool PrinterJob::print_8pin(std::span<const std::uint8_t> line) {
  if (line.empty()) return true;
  const unsigned columns = 8u * static_cast<unsigned>(line.size());
  for (int pass = 0; pass < 2; ++pass) {
    // The column count goes low byte first: 80 text bytes make 640 columns, sent as 0x80, 0x02.
    if (!put(ESC) || !put('*') || !put(0x01) || !put(columns & 0xFF) || !put(columns >> 8)) return false;
    std::array<std::uint16_t, 16> rows;
    for (std::size_t at = 0; at < line.size();) {
      const int width = glyph_rows(line, at, rows);
      for (int x = 0; x < 8 * width; ++x) {
        std::uint8_t column = 0;
        for (int k = 0; k < 8; ++k) {
          const int row = pass + 2 * k;
          if ((rows[row] >> (15 - x)) & 1) column |= static_cast<std::uint8_t>(0x80 >> k);
        }
        if (!put(column)) return false;
      }
      at += static_cast<std::size_t>(width);
    }
    if (!put(ESC) || !put('J') || !put(0x02) || !put(0x0D)) return false;
  }
  return true;
}

bool PrinterJob::print_24pin(std::span<const std::uint8_t> line) {
  if (line.empty()) return true;
  const unsigned columns = 8u * static_cast<unsigned>(line.size());
  if (!put(ESC) || !put('*') || !put(33) || !put(columns & 0xFF) || !put(columns >> 8)) return false;
  std::array<std::uint16_t, 16> rows;
  for (std::size_t at = 0; at < line.size();) {
    const int width = glyph_rows(line, at, rows);
    StretchKind kind = StretchKind::kSingleByte;
    if (width == 2)
      kind = is_line_char(char_code(line[at], line[at + 1])) ? StretchKind::kLineChar : StretchKind::kTwoByte;
    // The 16 rows become 24, one per pin, with the kind of character choosing how they are
    // stretched.
    const auto tall = stretch_rows(rows, kind);
    for (int x = 0; x < 8 * width; ++x) {
      // Three bytes a column, topmost pin in the high bit: row 10 is bit 0x20 of the second byte.
      for (int k = 0; k < 3; ++k) {
        std::uint8_t part = 0;
        for (int b = 0; b < 8; ++b)
          if ((tall[8 * k + b] >> (15 - x)) & 1) part |= static_cast<std::uint8_t>(0x80 >> b);
        if (!put(part)) return false;
      }
    }
    at += static_cast<std::size_t>(width);
  }
  return true;
}

// Sends 16 raster rows of one byte per text byte. An empty line still sends 16 zero-length rows,
// so the paper moves down.
bool PrinterJob::print_raster(std::span<const std::uint8_t> line) {
  const std::size_t n = line.size();
  // The sixteen rows are built above the queue when they fit there; a very
  // wide line takes each glyph again for every row instead.
  const bool prebuilt = buffer_.size() > PRINT_RASTER_AT && 16 * n <= buffer_.size() - PRINT_RASTER_AT;
  std::uint8_t* rows_at = buffer_.data() + PRINT_RASTER_AT;
  std::array<std::uint16_t, 16> rows;
  if (prebuilt) {
    for (std::size_t at = 0; at < n;) {
      const int width = glyph_rows(line, at, rows);
      for (int r = 0; r < 16; ++r) {
        // Row r of the whole line starts at r * n, so glyphs are written across the rows: with n =
        // 80, row 3 of the glyph at 10 goes to 250.
        rows_at[r * n + at] = static_cast<std::uint8_t>(rows[r] >> 8);
        if (width == 2) rows_at[r * n + at + 1] = static_cast<std::uint8_t>(rows[r] & 0xFF);
      }
      at += static_cast<std::size_t>(width);
    }
  }
  for (int r = 0; r < 16; ++r) {
    // The printer takes exactly n bytes after the W as data, so both branches below must queue
    // that many.
    if (!put(ESC) || !put("*b") || !put_decimal(static_cast<unsigned>(n)) || !put('W')) return false;
    if (prebuilt) {
      for (std::size_t i = 0; i < n; ++i)
        if (!put(rows_at[r * n + i])) return false;
      continue;
    }
    for (std::size_t at = 0; at < n;) {
      const int width = glyph_rows(line, at, rows);
      if (!put(static_cast<std::uint8_t>(rows[r] >> 8))) return false;
      if (width == 2 && !put(static_cast<std::uint8_t>(rows[r] & 0xFF))) return false;
      at += static_cast<std::size_t>(width);
    }
  }
  return true;
}

}  // namespace bom
