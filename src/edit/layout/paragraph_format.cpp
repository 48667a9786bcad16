#include "edit/layout/paragraph_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chars/johab_chars.h"
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/layout/move_lines.h"
#include "edit/typing/typing.h"
#include "text/cursor_motion.h"
#include "text/line_pairs.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto TOO_MANY_LINES_TEXT = "너무 많은 행이 있는 문서네요."_j;
constexpr std::size_t FORMAT_MIN_FREE = 1024;
constexpr std::size_t MAX_GAPS = 256;

// The marks that never start a line alone when breaking by characters.
constexpr bool is_carried_mark(std::uint8_t b) {
  return (b >= 33 && b <= 47) || (b >= 58 && b <= 63) || (b >= 91 && b <= 95) || (b >= 123 && b <= 126);
}

// Builds the output lines column by column and appends them after the
// document's last line; on failure it takes every appended line back.
class ParagraphBuilder {
 public:
  ParagraphBuilder(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui)
      : pc_(pc),
        text_(text),
        screen_(screen),
        input_(input),
        ui_(ui),
        left_(settings.left_margin),
        right_(settings.right_margin),
        unit_(settings.format_unit),
        spacing_(settings.line_spacing),
        first_count_(text.store.line_count) {
    start_line(std::max(1, left_ + settings.first_line_indent), {});
  }

  // Adds one source line (joined to the text before with a space).
  bool add(std::string_view source) {
    std::string text(source);
    text += ' ';
    std::size_t k = 0;
    while (k < text.size()) {
      const auto byte = static_cast<std::uint8_t>(text[k]);
      if (byte <= ' ') {
        ++k;
        if (col_ == 1 || is_space(col_ - 1)) continue;
        if (gaps_.size() < MAX_GAPS) gaps_.push_back(col_);
        put(' ', kSingleByte);
      } else if (byte < 0x80) {
        ++k;
        put(byte, kSingleByte);
      } else if (k + 2 < text.size()) {
        // A pair reaching past the margin goes to the next line whole; a
        // line holding nothing yet takes it anyway.
        if (col_ >= right_ && col_ > line_start_) {
          if (!break_line(&text[k])) return false;
          continue;
        }
        put(byte, kLeadByte);
        put(static_cast<std::uint8_t>(text[k + 1]), kSecondByte);
        k += 2;
      } else {
        ++k;  // a lead byte without its second byte: a one-byte character
        put(byte, kSingleByte);
      }
      if (col_ > right_ && !break_line(k < text.size() ? &text[k] : nullptr)) return false;
    }
    return true;
  }

  // Appends the last, partial line; a blank one only when it is all there is.
  bool finish() {
    const std::string last = line_text(trimmed_end(col_));
    if (last.empty() && appended_ > 0) return true;
    return append(last, 0);
  }

  // Takes every appended line back.
  void undo() {
    LineStore& store = text_.store;
    for (std::uint32_t i = first_count_ + 1u; i <= store.line_count; ++i) {
      pc_.far_heap().free(store.line_table.get(i));
      store.line_table.set(i, nullptr);
    }
    store.line_count = first_count_;
  }

  std::uint16_t first_new() const { return static_cast<std::uint16_t>(first_count_ + 1); }

 private:
  bool is_space(int c) const { return out_[c] == ' ' && kinds_[c] == kSingleByte; }

  void put(std::uint8_t byte, ByteKind kind) {
    out_[col_] = byte;
    kinds_[col_] = kind;
    ++col_;
  }

  // Spaces before `start`, then the carried text.
  void start_line(int start, const std::vector<std::pair<std::uint8_t, ByteKind>>& carry) {
    for (int c = 1; c < start; ++c) {
      out_[c] = ' ';
      kinds_[c] = kSingleByte;
    }
    line_start_ = start;
    col_ = start;
    gaps_.clear();
    for (const auto& [byte, kind] : carry) put(byte, kind);
  }

  // One past the last column that is not a space (the line keeps column 1).
  int trimmed_end(int end) const {
    while (end > 2 && is_space(end - 1)) --end;
    return end;
  }

  std::string line_text(int end) const {
    std::string text(reinterpret_cast<const char*>(out_.data() + 1), static_cast<std::size_t>(end - 1));
    const std::size_t keep = text.find_last_not_of(' ');
    text.resize(keep == std::string::npos ? 0 : keep + 1);
    return text;
  }

  // The first column of the text carried to the next line (col_ for none).
  int carry_start(const char* next) const {
    const int bound = std::max(left_, line_start_) + 1;
    if (next == nullptr) return col_;
    const auto n = static_cast<std::uint8_t>(*next);
    if (unit_ == FORMAT_BY_CHAR) {
      if (!is_carried_mark(n)) return col_;
      int c = col_ - 1;
      while (c > bound && kinds_[c] == kSingleByte && (is_carried_mark(out_[c]) || out_[c] == ' ')) --c;
      if (kinds_[c] == kSecondByte) --c;
      return c > line_start_ ? c : col_;
    }
    if (n <= ' ') return col_;
    int c = col_ - 1;
    while (c >= bound && !is_space(c)) --c;
    // A word longer than the line is broken at the margin.
    return c >= bound ? c + 1 : col_;
  }

  bool break_line(const char* next) {
    const int cut = carry_start(next);
    std::vector<std::pair<std::uint8_t, ByteKind>> carry;
    for (int c = cut; c < col_; ++c) carry.emplace_back(out_[c], kinds_[c]);
    const int end = trimmed_end(cut);
    if (unit_ != FORMAT_BY_WORD_RAGGED) justify(end);
    const int justified_end = unit_ != FORMAT_BY_WORD_RAGGED ? justified_end_ : end;
    if (!append(line_text(justified_end), spacing_)) return false;
    start_line(left_, carry);
    return true;
  }

  // Widens the gaps before `end` from the right until the line's last
  // character stands at the right margin.
  void justify(int end) {
    justified_end_ = end;
    std::vector<int> gaps;
    for (int g : gaps_) {
      if (g < end - 1) gaps.push_back(g);
    }
    const int extra = right_ - (end - 1);
    if (gaps.empty() || extra <= 0) return;
    const int m = static_cast<int>(gaps.size());
    std::array<std::uint8_t, 256> out{};
    std::array<ByteKind, 256> kinds{};
    int o = 1, next_gap = 0;
    for (int c = 1; c < end; ++c) {
      out[o] = out_[c];
      kinds[o++] = kinds_[c];
      if (next_gap < m && gaps[next_gap] == c) {
        // Gap j (from 0) gets one space per full round and one more when
        // the last round, taken from the right, reaches it.
        const int add = extra / m + (next_gap >= m - extra % m ? 1 : 0);
        for (int a = 0; a < add; ++a) {
          out[o] = ' ';
          kinds[o++] = kSingleByte;
        }
        ++next_gap;
      }
    }
    std::copy(out.begin() + 1, out.begin() + o, out_.begin() + 1);
    std::copy(kinds.begin() + 1, kinds.begin() + o, kinds_.begin() + 1);
    justified_end_ = o;
  }

  // Appends a line after the empty lines owed to the line before it.
  bool append(const std::string& text, int spacing_after) {
    LineStore& store = text_.store;
    if (pc_.far_heap().free_bytes() < FORMAT_MIN_FREE) {
      undo();
      text_.store.memory_exhausted();
      return false;
    }
    if (store.line_count + owed_ + 1 > store.max_lines) {
      undo();
      show_message(text_, screen_, input_, ui_, TOO_MANY_LINES_TEXT);
      return false;
    }
    for (; owed_ > 0; --owed_) {
      if (!append_one({})) return false;
    }
    if (!append_one(text)) return false;
    owed_ = spacing_after;
    ++appended_;
    return true;
  }

  bool append_one(std::string_view text) {
    LineStore& store = text_.store;
    ++store.line_count;
    if (store.set_line_text(store.line_count, text) != 1) {
      --store.line_count;
      undo();
      return false;
    }
    return true;
  }

  Pc& pc_;
  Text& text_;
  Screen& screen_;
  Input& input_;
  Ui& ui_;
  const int left_, right_;
  const int unit_;
  const int spacing_;
  const std::uint16_t first_count_;

  std::array<std::uint8_t, 256> out_{};
  std::array<ByteKind, 256> kinds_{};
  int col_ = 1;
  int line_start_ = 1;  // where this output line's text begins
  int justified_end_ = 1;
  std::vector<int> gaps_;
  int owed_ = 0;  // empty lines to put before the next appended line
  int appended_ = 0;
};

}  // namespace

void format_paragraph(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  LineStore& store = text.store;
  BlockState& block = text.block;
  if (!block.block_shown || block.block_start_line == 0) return;
  if (store.store_edit_line() != 1) return;
  const std::uint16_t first = block.block_start_line;
  const std::uint16_t last = std::min(block.block_end_line, store.line_count);
  if (last < first) return;
  // A line ending in a lone lead byte would have the next line's text after
  // it, which would become its second byte.
  for (std::uint16_t i = first; i < last; ++i) {
    if (ends_in_lone_byte(store.line_text(i))) {
      show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
      store.load_edit_line();
      return;
    }
  }

  ParagraphBuilder builder(pc, settings, text, screen, input, ui);
  for (std::uint16_t i = first; i <= last; ++i) {
    if (!builder.add(store.line_text(i))) {
      store.load_edit_line();
      return;
    }
  }
  if (!builder.finish()) {
    store.load_edit_line();
    return;
  }

  // The old lines go to the undelete ring; the new ones, now at the end,
  // become the block and move up into their place.
  const std::uint16_t first_new = builder.first_new();
  const std::uint16_t old_count = static_cast<std::uint16_t>(last - first + 1);
  cut_lines_to_undelete(pc, text, first, last);
  block.block_kind = BLOCK_LINE;
  block.block_shown = 1;
  block.block_marking = 0;
  block.block_start_col = block.block_end_col = 0;
  block.block_start_line = static_cast<std::uint16_t>(first_new - old_count);
  block.block_end_line = store.line_count;
  store.cur_line = std::min(store.cur_line, store.line_count);
  move_lines_above(text, screen.geo, first);
  store.cur_line = first;
  store.load_edit_line();
  const int column = std::max(1, settings.left_margin + settings.first_line_indent);
  place_cursor(text, screen.geo, static_cast<std::uint16_t>(column), first);
  text.redraw_all = true;
  mark_modified(settings, text, screen, input);
}

}  // namespace bom
