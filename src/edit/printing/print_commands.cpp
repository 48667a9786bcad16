#include "edit/printing/print_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "chars/johab_chars.h"
#include "chars/korean_literal.h"
#include "chars/utf8_johab.h"
#include "config/print_target.h"
#include "edit/editor/editor.h"
#include "input/key_codes.h"
#include "print/printer_job.h"
#include "screen/drawing.h"
#include "screen/hanja_glyph.h"
#include "ui/messages.h"
#include "ui/status_line.h"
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

constexpr auto kFileExists = "이미 있는 화일입니다. 덮어 쓸까요?"_j;
constexpr auto kPdfMade = "PDF 화일을 만들었습니다: "_j;
constexpr auto kQueueTook = "인쇄 대기열이 작업을 받았습니다: "_j;

std::string johab_of_utf8(const std::string& utf8) {
  std::string out(2 * utf8.size() + 1, '\0');
  const Utf8Converted got = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                          reinterpret_cast<std::uint8_t*>(out.data()), false);
  out.resize(got.length);
  return out;
}

// The document's name without its directory, in UTF-8: the job's title.
std::string job_title(const DocState& doc) {
  std::string_view name(doc.doc_name.data());
  const std::size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  std::string title;
  johab_to_utf8(name, title);
  return title;
}

// The document's name with the extension .pdf in place of its own (.PDF
// for a name in capitals).
std::string pdf_beside_document(const DocState& doc) {
  std::string name(doc.doc_name.data());
  const bool capitals = std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && name.find_first_of("\\/:", dot) == std::string::npos) name.resize(dot);
  return name + (capitals ? ".PDF" : ".pdf");
}

// The sink of a PDF file or queue of the print settings.
std::string sink_of(Pc& pc, const Text& text, const PrintTarget& target) {
  if (target.output == PrintOutput::kCups) return std::string(CUPS_PREFIX) + target.name;
  // A PDF file is named as documents are: a DOS path on the machine's
  // drives; with no name it goes beside the document.
  const std::string name = target.name.empty() ? pdf_beside_document(text.doc) : target.name;
  const auto located = pc.paths().resolve(name);
  std::string host;
  if (located.ok()) host = located.value.host_path;
  else johab_to_utf8(name, host);
  return std::string(PDF_PREFIX) + host;
}

// The port a job goes to: the configured parallel port, or one of the job's
// own for the PDF file or queue the print settings name; told the job's
// title and paper.
class JobPort {
 public:
  explicit JobPort(Editor& ed) {
    const PrintTarget& target = ed.config.print_target;
    if (target.output == PrintOutput::kPort) {
      port_ = &ed.pc.printer(ed.settings().printer_port == 2 ? 1 : 0);
    } else {
      own_.set_sink(sink_of(ed.pc, ed.text, target));
      own_.set_program_directory(ed.places.lib_dir);
      port_ = &own_;
    }
    job_.title = job_title(ed.text.doc);
    job_.a4 = target.a4;
    port_->set_job(job_);
  }
  JobPort(const JobPort&) = delete;
  JobPort& operator=(const JobPort&) = delete;
  ~JobPort() { port_->set_job({}); }

  PrinterPort& port() { return *port_; }
  // A PDF file that is there already is replaced only when the user says so.
  bool may_write(Editor& ed) {
    const std::string pdf = port_->pdf_file();
    struct stat there;
    if (pdf.empty() || lstat(pdf.c_str(), &there) != 0) return true;
    int answer = 0;
    if (ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, kFileExists, answer) != 1 || answer != 1) return false;
    job_.replace = true;
    port_->set_job(job_);
    return true;
  }
  // What the sink said when it took the job, for the user.
  void report(Editor& ed) {
    const std::string& took = port_->accepted();
    if (took.empty()) return;
    const bool pdf = !port_->pdf_file().empty();
    const std::string text = std::string(pdf ? kPdfMade.view() : kQueueTook.view()) + johab_of_utf8(took);
    // A message window holds a line of the screen, less its frame.
    show_message(ed.text, ed.screen, ed.input, ed.ui,
                 within_columns(text, static_cast<std::size_t>(ed.screen.crt().last_col()) - 3));
  }

 private:
  PrinterPort own_;
  PrinterPort* port_ = nullptr;
  PrintJobInfo job_;
};

// The printer port of the job, with the questions in windows and the
// port's reason for trouble on the bottom row while one is asked.
class EditorPrinter : public PrinterLink {
 public:
  EditorPrinter(Text& text, Screen& screen, Input& input, Ui& ui, PrinterPort& port)
      : text_(text), screen_(screen), input_(input), ui_(ui), port_(port) {}
  std::uint8_t print_char(std::uint8_t byte) override { return port_.print_char(byte); }
  std::uint8_t end_job() override { return port_.end_job(); }
  void abandon() override { port_.initialize(); }
  bool ask(std::string_view question, int& answer) override {
    const std::size_t width = static_cast<std::size_t>(screen_.crt().last_col()) + 1;
    if (!port_.trouble().empty()) show_hint(screen_, within_columns(johab_of_utf8(port_.trouble()), width));
    const bool yes = ask_yes_no(text_, screen_, input_, ui_, question, answer) == 1 && answer == 1;
    if (!port_.trouble().empty()) show_hint(screen_, kEscStops);
    return yes;
  }

 private:
  Text& text_;
  Screen& screen_;
  Input& input_;
  Ui& ui_;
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
  glyphs.single_font = ed.screen.fonts.single_font();
  glyphs.two_byte.hangul_font = ed.screen.fonts.hangul_font();
  glyphs.two_byte.symbol_font = ed.screen.fonts.symbol_font();
  if (ed.hanja_glyphs) {
    glyphs.two_byte.hanja_glyph_hook = &hanja_glyph;
    glyphs.two_byte.hanja_glyph_context = ed.hanja_glyphs.get();
  }
  glyphs.two_byte.foreign_char_hook = &foreign_char_hook;
  glyphs.two_byte.foreign_char_context = &ed.foreign_char_source;
  return glyphs;
}

bool ask_first(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question) {
  int answer = 0;
  return ask_yes_no(text, screen, input, ui, question, answer) == 1 && answer == 1;
}

void show_progress(Screen& screen, unsigned done, unsigned total) {
  char text[32];
  std::snprintf(text, sizeof text, "%4u/%4u", done, total);
  draw_text(screen, PROGRESS_COL, screen.crt().last_row(), text);
}

// Esc or a menu hot key waiting between two lines stops the job.
bool stop_requested(Input& input) {
  if (!input.keyboard.key_waiting()) return false;
  const Key key = input.keyboard.get_command_key();
  return input.keyboard.check_hot_key(key) || key.is(KEY_ESC);
}

std::span<std::uint8_t> io_buffer_of(std::uint8_t* io_buffer) { return {io_buffer, IO_BUFFER_SIZE}; }

// Prints the lines that text_of gives for 1..count; false when printing failed.
template <typename TextOf>
bool print_lines(Screen& screen, Input& input, PrinterJob& job, unsigned count, TextOf text_of) {
  for (unsigned i = 1; i <= count; ++i) {
    show_progress(screen, i, count);
    if (!job.print_line(text_of(i))) return false;
    if (stop_requested(input)) break;
  }
  return true;
}

void restore_screen(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  close_window(text, screen, input, ui);
  draw_status(settings, text, screen, input);
  draw_status_numbers(text, screen);
}

}  // namespace

std::string block_print_text(const LineStore& store, const BlockState& block, std::uint16_t i) {
  const std::string_view line = store.line_text(i);
  const std::size_t start = block.block_start_col;
  const std::size_t end = block.block_end_col;
  const bool column_like = block.block_kind == BLOCK_COLUMN ||
                           (block.block_kind == BLOCK_CHAR && block.block_start_line == block.block_end_line);
  if (block.block_kind == BLOCK_LINE) return std::string(line);
  if (!column_like) {
    if (i == block.block_start_line) {
      if (line.size() < start) return {};
      return std::string(start - 1, ' ') + std::string(line.substr(start - 1));
    }
    if (i != block.block_end_line || line.size() <= end) return std::string(line);
    const std::size_t take = static_cast<std::uint8_t>(line[end - 1]) >= 0x80 ? end + 1 : end;
    return std::string(line.substr(0, std::min(take, line.size())));
  }
  // The line exploded to its full width, spaces after the text.
  std::string wide(line);
  if (wide.size() < LINE_COLUMNS) wide.resize(LINE_COLUMNS, ' ');
  std::array<ByteKind, LINE_COLUMNS> kinds;
  compute_kinds(std::span(reinterpret_cast<const std::uint8_t*>(wide.data()), LINE_COLUMNS), kinds);
  std::size_t from = start;
  std::size_t to = std::min<std::size_t>(end, LINE_COLUMNS);
  std::string out = " ";
  if (from >= 1 && from <= LINE_COLUMNS && kinds[from - 1] == ByteKind::kSecondByte) {
    --from;
    out.clear();
  }
  if (to >= 1 && kinds[to - 1] == ByteKind::kLeadByte && to < LINE_COLUMNS) ++to;
  if (from >= 1 && from <= to) out += wide.substr(from - 1, to - from + 1);
  return out;
}

int print_document(Editor& ed) {
  if (!ask_first(ed.text, ed.screen, ed.input, ed.ui, kAskDocument)) return 0;
  JobPort port(ed);
  if (!port.may_write(ed)) return 0;
  EditorPrinter printer(ed.text, ed.screen, ed.input, ed.ui, port.port());
  PrinterJob job(sheet_of(ed.settings()), glyphs_of(ed), io_buffer_of(ed.io_buffer), printer);
  job.printer_begin();
  if (!ed.text.store.store_edit_line()) return 0;
  open_message(ed.screen, ed.input, ed.ui, kPrintingDocument);
  show_hint(ed.screen, kEscStops);
  const bool printed = print_lines(ed.screen, ed.input, job, ed.text.store.line_count,
                                   [&](unsigned i) { return ed.text.store.line_text(static_cast<std::uint16_t>(i)); });
  const bool ended = printed && job.printer_end();
  if (!ended) printer.abandon();
  restore_screen(ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  ed.text.store.load_edit_line();
  if (printed && ended) port.report(ed);
  return printed && ended ? 1 : 0;
}

int print_block(Editor& ed) {
  if (!ed.text.block.block_shown) {
    show_message(ed.text, ed.screen, ed.input, ed.ui, kNeedBlock);
    return 0;
  }
  if (!ask_first(ed.text, ed.screen, ed.input, ed.ui, kAskBlock)) return 0;
  JobPort port(ed);
  if (!port.may_write(ed)) return 0;
  EditorPrinter printer(ed.text, ed.screen, ed.input, ed.ui, port.port());
  PrinterJob job(sheet_of(ed.settings()), glyphs_of(ed), io_buffer_of(ed.io_buffer), printer);
  job.printer_begin();
  if (!ed.text.store.store_edit_line()) return 0;
  open_message(ed.screen, ed.input, ed.ui, kPrintingBlock);
  show_hint(ed.screen, kEscStops);
  const BlockState block = ed.text.block;
  const unsigned first = block.block_start_line;
  const unsigned count = block.block_end_line >= first ? block.block_end_line - first + 1 : 0;
  std::string text;
  const bool printed = print_lines(ed.screen, ed.input, job, count, [&](unsigned i) {
    text = block_print_text(ed.text.store, block, static_cast<std::uint16_t>(first + i - 1));
    return std::string_view(text);
  });
  // The sheet is ejected even after a failure or Esc.
  const bool ended = job.printer_end();
  if (!ended) printer.abandon();
  restore_screen(ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  ed.text.store.load_edit_line();
  if (printed && ended) port.report(ed);
  return printed && ended ? 1 : 0;
}

}  // namespace bom
