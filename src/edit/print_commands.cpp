/*
 * Sends the whole document or the marked block to a printer port, one text line at a time. Both
 * commands ask first, build a PrinterJob from the settings and fonts, put the edit line back into
 * the store, and then run the same loop, which shows progress and looks for a stop key between
 * lines. They differ in where the text comes from and in how they end after a failed line.
 * Afterwards the job is ended or abandoned, the screen is restored and the edit line is loaded
 * again.
 */
#include "edit/print_commands.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "edit/hanja_glyph.h"
#include "edit/editor.h"
#include "input/key_codes.h"
#include "print/printer_job.h"
#include "ui/status_line.h"
#include "chars/johab_chars.h"
#include "chars/korean_literal.h"
#include "screen/drawing.h"
#include "ui/messages.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto kAskDocument = "문서를 인쇄할까요?"_j;
constexpr auto kAskBlock = "블럭을 인쇄할까요?"_j;
constexpr auto kPrintingDocument = " 인쇄 중입니다. "_j;
constexpr auto kPrintingBlock = "지금 인쇄중입니다."_j;
constexpr auto kEscStops = "ESC 를 누르시면 중지합니다.                현재 인쇄중인 행:"_j;
constexpr auto kNeedBlock = " 먼저 블럭을 설정해 주세요. "_j;
constexpr int PROGRESS_COL = 60;  // the 61st cell of the bottom row

// The printer port of the configuration, with the questions in windows.
class EditorPrinter : public PrinterLink {
 public:
  explicit EditorPrinter(Editor& ed)
      : ed_(ed), port_(ed.pc.printer(ed.settings().printer_port == 2 ? 1 : 0)) {}
  std::uint8_t print_char(std::uint8_t byte) override { return port_.print_char(byte); }
  std::uint8_t end_job() override { return port_.end_job(); }
  void abandon() override { port_.initialize(); }
  bool ask(std::string_view question, int& answer) override {
    // Yes needs both a completed question and the answer 1, so a cancelled question counts as no.
    return ask_yes_no(ed_, question, answer) == 1 && answer == 1;
  }

 private:
  Editor& ed_;
  PrinterPort& port_;
};

PrintSheet sheet_of(const Settings& s) {
  PrintSheet sheet;
  sheet.mode = s.print_mode;
  sheet.left_col = s.print_left_col;
  sheet.paper_lines = s.paper_lines;
  sheet.first_print_line = s.first_print_line;
  sheet.last_print_line = s.last_print_line;
  sheet.line_gap = s.line_gap;
  return sheet;
}

PrintGlyphs glyphs_of(Editor& ed) {
  PrintGlyphs glyphs;
  glyphs.single_font = ed.fonts.single_font();
  glyphs.two_byte.hangul_font = ed.fonts.hangul_font();
  glyphs.two_byte.symbol_font = ed.fonts.symbol_font();
  // The hook and its context are set together or not at all. The context is a plain pointer into
  // the editor, so ed.hanja_glyphs must stay alive and unreplaced while the job runs.
  if (ed.hanja_glyphs) {
    glyphs.two_byte.hanja_glyph_hook = &hanja_glyph;
    glyphs.two_byte.hanja_glyph_context = ed.hanja_glyphs.get();
  }
  return glyphs;
}

bool ask_first(Editor& ed, std::string_view question) {
  int answer = 0;
  return ask_yes_no(ed, question, answer) == 1 && answer == 1;
}

void show_progress(Editor& ed, unsigned done, unsigned total) {
  char text[32];
  std::snprintf(text, sizeof text, "%4u/%4u", done, total);
  draw_text(ed, PROGRESS_COL, ed.crt().last_row(), text);
}

// Esc or a menu hot key waiting between two lines stops the job.
bool stop_requested(Editor& ed) {
  // This test keeps the loop from waiting for a key on every line. A waiting key is used up even
  // when it does not stop the job.
  if (!ed.keyboard.key_waiting()) return false;
  const KeyCode key = ed.keyboard.get_command_key();
  ed.keyboard.check_hot_key();
  return key == KEY_ESC || ed.keyboard.menu_active;
}

std::span<std::uint8_t> io_buffer_of(Editor& ed) { return {ed.io_buffer, IO_BUFFER_SIZE}; }

// Prints the lines that text_of gives for 1..count; false when printing failed.
template <typename TextOf>
bool print_lines(Editor& ed, PrinterJob& job, unsigned count, TextOf text_of) {
  // A stop key leaves the loop by break and still returns true, so a job ended with Esc is closed
  // as a normal one. The key is looked for after a line, so the line in progress is completed
  // first.
  for (unsigned i = 1; i <= count; ++i) {
    show_progress(ed, i, count);
    if (!job.print_line(text_of(i))) return false;
    if (stop_requested(ed)) break;
  }
  return true;
}

void restore_screen(Editor& ed) {
  close_window(ed);
  draw_status(ed);
  draw_status_numbers(ed);
}

}  // namespace

// Columns count from 1 and the end column is included. A line block gives whole lines; a character
// block over several lines trims its first and last lines; a column block, or a character block
// within one line, cuts the same column range from the line.
std::string block_print_text(const LineStore& store, const BlockState& block, std::uint16_t i) {
  const std::string_view line = store.line_text(i);
  const std::size_t start = block.block_start_col;
  const std::size_t end = block.block_end_col;
  const bool column_like = block.block_kind == BLOCK_COLUMN ||
                           (block.block_kind == BLOCK_CHAR && block.block_start_line == block.block_end_line);
  if (block.block_kind == BLOCK_LINE) return std::string(line);
  if (!column_like) {
    if (i == block.block_start_line) {
      // A first line that ends before the start column has nothing marked. Otherwise spaces
      // replace the unmarked part so that the text keeps its column: start 5 gives four spaces,
      // then the text from column 5.
      if (line.size() < start) return {};
      return std::string(start - 1, ' ') + std::string(line.substr(start - 1));
    }
    if (i != block.block_end_line || line.size() <= end) return std::string(line);
    const std::size_t take = static_cast<std::uint8_t>(line[end - 1]) >= 0x80 ? end + 1 : end;
    return std::string(line.substr(0, std::min(take, line.size())));
  }
  // The line exploded to its full width, spaces after the text.
  std::string wide(line);
  // Padding lets a column range lie past the end of a short line and ensures that compute_kinds
  // has LINE_COLUMNS bytes to read.
  if (wide.size() < LINE_COLUMNS) wide.resize(LINE_COLUMNS, ' ');
  std::array<ByteKind, LINE_COLUMNS> kinds;
  compute_kinds(std::span(reinterpret_cast<const std::uint8_t*>(wide.data()), LINE_COLUMNS), kinds);
  std::size_t from = start;
  std::size_t to = std::min<std::size_t>(end, LINE_COLUMNS);
  std::string out = " ";
  // A range that starts on the second byte of a pair takes the lead byte too and drops the leading
  // space. With start 5, the output is either a space and column 5, or columns 4 and 5; column 5
  // comes second both ways, so the rows stay aligned.
  if (from >= 1 && from <= LINE_COLUMNS && kinds[from - 1] == ByteKind::kSecondByte) {
    --from;
    out.clear();
  }
  // An end on a lead byte is moved one column right, so the pair is not split: end 8 becomes 9.
  if (to >= 1 && kinds[to - 1] == ByteKind::kLeadByte && to < LINE_COLUMNS) ++to;
  if (from >= 1 && from <= to) out += wide.substr(from - 1, to - from + 1);
  return out;
}

int print_document(Editor& ed) {
  if (!ask_first(ed, kAskDocument)) return 0;
  EditorPrinter printer(ed);
  PrinterJob job(sheet_of(ed.settings()), glyphs_of(ed), io_buffer_of(ed), printer);
  job.printer_begin();
  // The line being edited is held apart from the store, so it has to be written back before the
  // loop reads the stored lines.
  if (!ed.store.store_edit_line()) return 0;
  open_message(ed, kPrintingDocument);
  show_hint(ed, kEscStops);
  const bool printed = print_lines(ed, job, ed.store.line_count,
                                   [&](unsigned i) { return ed.store.line_text(static_cast<std::uint16_t>(i)); });
  // After a failed line printer_end is not called at all; the printer is abandoned at once.
  const bool ended = printed && job.printer_end();
  if (!ended) printer.abandon();
  restore_screen(ed);
  ed.store.load_edit_line();
  return printed && ended ? 1 : 0;
}

int print_block(Editor& ed) {
  if (!ed.block.block_shown) {
    show_message(ed, kNeedBlock);
    return 0;
  }
  if (!ask_first(ed, kAskBlock)) return 0;
  EditorPrinter printer(ed);
  PrinterJob job(sheet_of(ed.settings()), glyphs_of(ed), io_buffer_of(ed), printer);
  job.printer_begin();
  if (!ed.store.store_edit_line()) return 0;
  open_message(ed, kPrintingBlock);
  show_hint(ed, kEscStops);
  // The loop works on a copy, so the line range and columns stay those from the start of the job.
  const BlockState block = ed.block;
  const unsigned first = block.block_start_line;
  const unsigned count = block.block_end_line >= first ? block.block_end_line - first + 1 : 0;
  // Declared outside the lambda because the returned view points into it; a string local to the
  // lambda would be gone before print_line read it.
  std::string text;
  const bool printed = print_lines(ed, job, count, [&](unsigned i) {
    text = block_print_text(ed.store, block, static_cast<std::uint16_t>(first + i - 1));
    return std::string_view(text);
  });
  // The sheet is ejected even after a failure or Esc.
  const bool ended = job.printer_end();
  if (!ended) printer.abandon();
  restore_screen(ed);
  ed.store.load_edit_line();
  // Ending the sheet well does not hide a failed line: both must succeed for 1.
  return printed && ended ? 1 : 0;
}

}  // namespace bom
