#include "print/print_preview.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>

#include "print/stretch_rows.h"
#include "chars/johab_chars.h"
#include "chars/johab_unicode.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

constexpr std::uint8_t ESC = 0x1B;

// ESC/P pages are drawn at 360 dpi: whole pixels for 120-dpi columns and
// 180-dpi rows. Vertical positions are kept in 1/1080 inch, a multiple of
// both 1/180 (24-pin feeds) and 1/216 (9-pin feeds).
constexpr int ESCP_DPI = 360;
constexpr int UNITS_PER_INCH = 1080;
constexpr int PCL_DPI = 300;
constexpr std::uint16_t JOHAB_FULL_WIDTH_SPACE = JOHAB_FALLBACK;  // KS A1 A1

class Canvas {
 public:
  Canvas(int dpi, const PreviewOptions& options, const PageSink& sink, bool continuous)
      : dpi_(dpi),
        width_(static_cast<int>(options.page_width_inches * dpi)),
        height_(static_cast<int>(options.page_height_inches * dpi)),
        max_pages_(options.max_pages),
        continuous_(continuous),
        sink_(sink) {}

  // Sets a pixel; y counts from the top of the sheet the last form feed
  // began. On continuous paper (a dot-matrix printer's) a pixel below that
  // sheet's end lands on the next sheets; a laser printer's raster stops at
  // the sheet's end.
  void dot(int x, std::int64_t y) {
    if (x < 0 || y < 0 || x >= width_) return;
    PreviewPage* page = sheet_at(y);
    if (page) page->ink[static_cast<std::size_t>(y % height_) * width_ + x] = 1;
  }
  void text(int x, std::int64_t y, int columns, char32_t character) {
    if (x < 0 || y < 0 || x >= width_) return;
    std::vector<PrintedChar>* list = sheet_text(y);
    if (list) list->push_back({x, static_cast<int>(y % height_), columns, character});
  }
  void block(int x, std::int64_t y, int w, int h) {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) dot(x + dx, y + dy);
  }
  // The paper has moved on to y: nothing is printed above it any more, so
  // the sheets above it are finished and handed over.
  void paper_at(std::int64_t y) {
    if (!continuous_) return;
    while (first_open_ < std::max<std::int64_t>(0, y) / height_ && !full()) {
      emit_first();
      ++first_open_;
    }
  }
  // A form feed: the sheet ends (with those it ran onto, for a y past its end).
  void next_sheet(std::int64_t y) {
    paper_at(y);
    emit_first();
    first_open_ = 0;
  }
  // What is left at the end: the sheets printed on since the last form feed.
  void finish() {
    while (!open_.empty()) emit_first();
  }
  bool full() const { return emitted_ >= max_pages_; }
  // Sheets were left undrawn because the limit was reached.
  bool cut_short() const { return cut_short_; }
  void set_cut_short() { cut_short_ = true; }
  int emitted() const { return emitted_; }

 private:
  // The open sheet that y lies on, opened when needed; null when nothing
  // may be printed there.
  PreviewPage* sheet_at(std::int64_t y) {
    if (full()) {
      cut_short_ = true;
      return nullptr;
    }
    const std::int64_t sheet = y / height_;
    if (sheet > 0 && !continuous_) return nullptr;
    if (sheet < first_open_) return nullptr;  // paper that has left the printer
    while (first_open_ + static_cast<std::int64_t>(open_.size()) <= sheet) open_.push_back(blank());
    return &open_[static_cast<std::size_t>(sheet - first_open_)];
  }
  std::vector<PrintedChar>* sheet_text(std::int64_t y) {
    PreviewPage* page = sheet_at(y);
    return page ? &page->text : nullptr;
  }
  PreviewPage blank() const {
    PreviewPage page;
    page.width = width_;
    page.height = height_;
    page.dpi = dpi_;
    page.ink.assign(static_cast<std::size_t>(width_) * height_, 0);
    return page;
  }
  void emit_first() {
    if (full()) {
      cut_short_ = true;
      return;
    }
    PreviewPage page = open_.empty() ? blank() : std::move(open_.front());
    if (!open_.empty()) open_.pop_front();
    ++emitted_;
    sink_(std::move(page));
  }

  int dpi_, width_, height_;
  int max_pages_;
  bool continuous_;
  const PageSink& sink_;
  int emitted_ = 0;
  bool cut_short_ = false;
  std::int64_t first_open_ = 0;   // the sheet of open_.front(), from the last form feed's
  std::deque<PreviewPage> open_;  // the sheets printed on and not yet handed over
};

struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  bool done() const { return at >= bytes.size(); }
  std::uint8_t next() { return done() ? 0 : bytes[at++]; }
  std::uint8_t peek(std::size_t ahead = 0) const { return at + ahead < bytes.size() ? bytes[at + ahead] : 0; }
};

bool is_pcl(std::span<const std::uint8_t> s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != ESC) continue;
    if (s[i + 1] == 'E') return true;
    if (s[i + 1] == '*' && i + 2 < s.size() && (s[i + 2] == 'b' || s[i + 2] == 't' || s[i + 2] == 'r')) return true;
    if (s[i + 1] == '@' || s[i + 1] == 'J' || s[i + 1] == '*') return false;
  }
  return false;
}

// The 16 rows of a glyph (leftmost pixel in bit 15) and its width in bytes.
int text_glyph(const PrintGlyphs& glyphs, PreviewCode code, std::uint8_t lead, std::uint8_t second, bool pair,
               std::array<GlyphRow, GLYPH_ROWS>& rows) {
  if (pair) {
    std::uint8_t bytes[2] = {lead, second};
    if (code == PreviewCode::kWansung) text_to_johab(bytes, 2);
    std::uint8_t glyph[32];
    // A printer prints the full-width space blank, whatever picture the
    // screen font has for it.
    if ((bytes[0] << 8 | bytes[1]) == JOHAB_FULL_WIDTH_SPACE) std::memset(glyph, 0, sizeof glyph);
    else glyph_of_code(glyphs.two_byte, bytes[0], bytes[1], glyph);
    for (int r = 0; r < 16; ++r) rows[r] = static_cast<GlyphRow>(glyph[2 * r] << 8 | glyph[2 * r + 1]);
    return 2;
  }
  const std::uint8_t* glyph = glyphs.single_font + lead * 16;
  for (int r = 0; r < 16; ++r) rows[r] = static_cast<GlyphRow>(glyph[r] << 8);
  return 1;
}

// ESC/P and plain text: ten characters an inch, the glyphs stretched to 24
// rows of 1/180 inch as a 24-pin head prints them.
class EscPRenderer {
 public:
  EscPRenderer(std::span<const std::uint8_t> s, const PrintGlyphs& glyphs, const PreviewOptions& options,
               const PageSink& sink)
      : in_{s}, glyphs_(glyphs), text_as_ink_(options.text_as_ink), canvas_(ESCP_DPI, options, sink, true) {
    code_ = options.code == PreviewCode::kAuto ? guess_text_code(s) : options.code;
    // ESC J counts 1/216 inch on a 9-pin printer, 1/180 on a 24-pin one.
    for (std::size_t i = 0; i + 2 < s.size(); ++i)
      if (s[i] == ESC && s[i + 1] == '*') {
        nine_pin_ = s[i + 2] < 32;
        break;
      }
  }

  PrintSummary run() {
    while (!in_.done() && !canvas_.full()) {
      const std::uint8_t b = in_.next();
      if (b == ESC) escape();
      else if (b == '\r') x_ = 0;
      else if (b == '\n') feed(UNITS_PER_INCH / 6);
      else if (b == 0x0C) form_feed();
      else if (b >= 0x20) character(b);
    }
    if (!in_.done()) canvas_.set_cut_short();
    canvas_.finish();
    return {canvas_.emitted(), canvas_.cut_short()};
  }

 private:
  static std::int64_t px(std::int64_t units) { return units * ESCP_DPI / UNITS_PER_INCH; }

  void feed(int units) {
    y_ += units;
    canvas_.paper_at(px(y_));
  }

  void form_feed() {
    canvas_.next_sheet(px(y_));
    x_ = 0;
    y_ = 0;
  }

  void escape() {
    const std::uint8_t command = in_.next();
    if (command == '@') {
      x_ = 0;
    } else if (command == 'J') {
      feed(in_.next() * (nine_pin_ ? UNITS_PER_INCH / 216 : UNITS_PER_INCH / 180));
    } else if (command == '*') {
      bit_image();
    }
    // Anything else: the command byte is skipped.
  }

  void bit_image() {
    const int density = in_.next();
    const int columns = in_.next() | in_.next() << 8;
    const bool tall = density >= 32;
    const int pins = tall ? 24 : 8;
    const int pin_units = tall ? UNITS_PER_INCH / 180 : UNITS_PER_INCH / 72;
    // Columns of 1/120 inch (double density), 3 pixels at 360 dpi.
    const int column_px = ESCP_DPI / 120;
    for (int c = 0; c < columns && !in_.done(); ++c) {
      for (int k = 0; k < pins / 8; ++k) {
        const std::uint8_t byte = in_.next();
        for (int bit = 0; bit < 8; ++bit) {
          if (!((byte >> (7 - bit)) & 1)) continue;
          const int pin = 8 * k + bit;
          const std::int64_t top = px(y_ + pin * pin_units);
          canvas_.block(x_ + c * column_px, top, column_px, static_cast<int>(std::max<std::int64_t>(2, px(pin_units))));
        }
      }
    }
    x_ += columns * column_px;
  }

  void character(std::uint8_t b) {
    const bool pair = is_lead_byte(b) && !in_.done();
    const std::uint8_t second = pair ? in_.next() : 0;
    std::array<GlyphRow, GLYPH_ROWS> rows;
    const int width = text_glyph(glyphs_, code_, b, second, pair, rows);
    StretchKind kind = StretchKind::kSingleByte;
    if (pair) kind = is_line_char(char_code(b, second)) ? StretchKind::kLineChar : StretchKind::kTwoByte;
    canvas_.text(x_, px(y_), width, character_of(b, second, pair));
    if (!text_as_ink_) {
      x_ += width * (ESCP_DPI / 10);
      return;
    }
    const auto tall = stretch_rows(rows, kind);
    // A text column is 1/10 inch (36 pixels), so a glyph pixel is 4.5
    // pixels wide and line characters meet their neighbours; rows are
    // 1/180 inch (2 pixels).
    const int cell = ESCP_DPI / 10;
    auto edge = [&](int x) { return x_ + x * cell / 8; };
    for (int r = 0; r < STRETCHED_ROWS; ++r)
      for (int x = 0; x < 8 * width; ++x)
        if ((tall[r] >> (15 - x)) & 1) canvas_.block(edge(x), px(y_) + 2 * r, edge(x + 1) - edge(x), 2);
    x_ += width * cell;
  }

  char32_t character_of(std::uint8_t lead, std::uint8_t second, bool pair) const {
    if (!pair) return single_byte_to_unicode(lead);
    std::uint8_t bytes[2] = {lead, second};
    if (code_ == PreviewCode::kWansung) text_to_johab(bytes, 2);
    return johab_to_unicode(bytes[0], bytes[1]);
  }

  Reader in_;
  const PrintGlyphs& glyphs_;
  bool text_as_ink_ = true;
  Canvas canvas_;
  PreviewCode code_ = PreviewCode::kJohab;
  bool nine_pin_ = false;
  int x_ = 0;  // pixels: every horizontal step is a whole number of them
  std::int64_t y_ = 0;  // 1/1080 inch
};

// PCL: raster rows at the resolution asked for, on a 300-dpi sheet, from the
// top-left corner of the printable area.
class PclRenderer {
 public:
  PclRenderer(std::span<const std::uint8_t> s, const PreviewOptions& options, const PageSink& sink)
      : in_{s}, canvas_(PCL_DPI, options, sink, false) {}

  PrintSummary run() {
    while (!in_.done() && !canvas_.full()) {
      const std::uint8_t b = in_.next();
      if (b == ESC) escape();
      else if (b == 0x0C) {
        canvas_.next_sheet(y_);
        y_ = TOP;
      }
    }
    if (!in_.done()) canvas_.set_cut_short();
    canvas_.finish();
    return {canvas_.emitted(), canvas_.cut_short()};
  }

 private:
  static constexpr int TOP = PCL_DPI / 2;   // 1/2 inch
  static constexpr int LEFT = PCL_DPI / 4;  // 1/4 inch

  void escape() {
    const std::uint8_t first = in_.next();
    if (first == 'E') {
      resolution_ = 75;
      y_ = TOP;
      return;
    }
    if (first < 0x21 || first > 0x2F) return;  // not a parameterised command
    const std::uint8_t group = in_.next();
    for (;;) {
      unsigned value = 0;
      while (in_.peek() == '+' || in_.peek() == '-') in_.next();
      while (in_.peek() >= '0' && in_.peek() <= '9') value = value * 10 + (in_.next() - '0');
      if (in_.peek() == '.')
        for (in_.next(); in_.peek() >= '0' && in_.peek() <= '9';) in_.next();
      const std::uint8_t letter = in_.next();
      const std::uint8_t upper = letter >= 'a' && letter <= 'z' ? static_cast<std::uint8_t>(letter - 32) : letter;
      command(first, group, upper, value);
      if (letter < 'a' || letter > 'z' || in_.done()) return;  // an upper-case letter ends the sequence
    }
  }

  void command(std::uint8_t first, std::uint8_t group, std::uint8_t letter, unsigned value) {
    if (first == '*' && group == 't' && letter == 'R') {
      if (value == 75 || value == 100 || value == 150 || value == 300) resolution_ = static_cast<int>(value);
    } else if (first == '*' && group == 'b' && letter == 'W') {
      raster_row(value);
    } else if (letter == 'W') {
      for (unsigned i = 0; i < value && !in_.done(); ++i) in_.next();  // data of a command not drawn
    }
  }

  void raster_row(unsigned bytes) {
    const int scale = PCL_DPI / resolution_;
    for (unsigned i = 0; i < bytes && !in_.done(); ++i) {
      const std::uint8_t byte = in_.next();
      for (int bit = 0; bit < 8; ++bit)
        if ((byte >> (7 - bit)) & 1) canvas_.block(LEFT + (static_cast<int>(i) * 8 + bit) * scale, y_, scale, scale);
    }
    y_ += scale;
  }

  Reader in_;
  Canvas canvas_;
  int resolution_ = 75;
  std::int64_t y_ = TOP;
};

}  // namespace

PreviewCode guess_text_code(std::span<const std::uint8_t> s) {
  bool any_pair = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ESC && i + 1 < s.size()) {
      // Bit-image data is not text: skip it.
      if (s[i + 1] == '*' && i + 4 < s.size()) {
        const std::size_t per_column = s[i + 2] >= 32 ? 3 : 1;
        i += 4 + per_column * (s[i + 3] | s[i + 4] << 8);
      } else {
        ++i;
      }
      continue;
    }
    if (!is_lead_byte(s[i]) || i + 1 >= s.size()) continue;
    any_pair = true;
    if (s[i] < 0xA1 || s[i] == 0xFF || s[i + 1] < 0xA1 || s[i + 1] == 0xFF) return PreviewCode::kJohab;
    ++i;
  }
  return any_pair ? PreviewCode::kWansung : PreviewCode::kJohab;
}

PrintSummary render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs,
                                 const PreviewOptions& options, const PageSink& sink) {
  if (is_pcl(stream)) return PclRenderer(stream, options, sink).run();
  return EscPRenderer(stream, glyphs, options, sink).run();
}

std::vector<PreviewPage> render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs,
                                             const PreviewOptions& options) {
  std::vector<PreviewPage> pages;
  render_print_stream(stream, glyphs, options, [&](PreviewPage&& page) { pages.push_back(std::move(page)); });
  return pages;
}

}  // namespace bom
