/*
 * Loads the help text into far-heap strings and pages through them in the document area. load_help
 * drops any earlier lines, then takes each byte from the file through TextReader, lets
 * read_help_line cut entries and stores one copy per entry in screen.help. show_help only reads
 * those lines and moves help_top, the index of the line on screen row 2, so the place survives
 * between visits. With no lines loaded the viewer still runs and shows blank rows.
 */
#include "ui/help.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "chars/korean_literal.h"
#include "config/program_places.h"
#include "config/settings.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/ui.h"

namespace bom {
namespace {

constexpr auto HELP_HINT = "도움말"_j;

// A stream read as a DOS text-mode stream: CR LF reads as LF.
class TextReader {
 public:
  explicit TextReader(std::FILE* stream) : stream_(stream) {}

  // A byte put back comes first, then the stream. A CR without LF is returned as it is, and the
  // byte read after it goes back to the stream with ungetc. That slot is separate from pending_,
  // so a caller can put the CR back as well and the order still holds.
  int next() {
    if (pending_ != NONE) {
      const int c = pending_;
      pending_ = NONE;
      return c;
    }
    const int c = std::getc(stream_);
    if (c != '\r') return c;
    const int after = std::getc(stream_);
    if (after == '\n') return '\n';
    if (after != EOF) std::ungetc(after, stream_);
    return c;
  }
  // Holds one byte only; a second call before next() would overwrite the first.
  void put_back(int c) { pending_ = c; }

 private:
  // Bytes from getc are 0 to 255, so -2 cannot be mistaken for one that was put back.
  static constexpr int NONE = -2;
  std::FILE* stream_;
  int pending_ = NONE;
};

// One entry: up to 80 bytes, ending at a newline (not kept). A line that
// goes on past 80 bytes continues in the next entry; a two-byte character
// that would be cut there moves to the next entry whole. False at the end of
// the file when nothing was read.
bool read_help_line(TextReader& reader, std::string& line) {
  const std::size_t limit = HELP_LINE_BYTES;
  line.clear();
  bool second_byte_next = false;
  int c = EOF;
  while (line.size() < limit) {
    c = reader.next();
    if (c == EOF || c == '\n') break;
    const bool lead = !second_byte_next && c >= 0x80;
    // With a limit of 80, a lead byte arriving when 79 bytes are held would be parted from its
    // second byte. The entry ends at 79 bytes and the lead opens the next one.
    if (lead && line.size() + 1 == limit) {
      reader.put_back(c);
      return true;
    }
    second_byte_next = lead;
    line.push_back(static_cast<char>(c));
  }
  if (line.size() == limit) {
    // A line of exactly 80 bytes ends at its newline.
    const int after = reader.next();
    // The newline after a full line must be consumed here, or the next call would return an extra
    // empty entry.
    if (after != '\n' && after != EOF) reader.put_back(after);
    return true;
  }
  // An empty line in the file is an entry of its own; only the end of the file with nothing read
  // gives false.
  return c == '\n' || !line.empty();
}

// Leaves help_top alone, so a reload can keep the reader's place.
void free_help(Pc& pc, Screen& screen) {
  HelpText& help = screen.help;
  for (std::uint16_t i = 0; i < help.help_count; ++i) {
    pc.far_heap().free(help.help_lines[i]);
    help.help_lines[i] = nullptr;
  }
  help.help_count = 0;
}

int fail_loading(Pc& pc, Screen& screen, std::FILE* stream) {
  std::fclose(stream);
  free_help(pc, screen);
  return 0;
}

// The part of a help line that fits in `columns` cells, a two-byte
// character never cut.
std::string_view fitting_part(const std::uint8_t* line, int columns) {
  const char* text = reinterpret_cast<const char*>(line);
  const std::size_t length = std::strlen(text);
  std::size_t n = 0;
  while (n < length) {
    // A high byte that is the last of the line has no partner and counts as one cell. With 5
    // columns and three pairs, n stops at 4, since 4 + 2 is over 5.
    const std::size_t step = static_cast<std::uint8_t>(text[n]) >= 0x80 && n + 1 < length ? 2 : 1;
    if (n + step > static_cast<std::size_t>(columns)) break;
    n += step;
  }
  return {text, n};
}

void draw_help_page(Pc& pc, Screen& screen) {
  CrtDriver& crt = screen.crt();
  const HelpText& help = screen.help;
  const int last_col = crt.last_col();
  for (int row = 2; row <= crt.last_row() - 2; ++row) {
    const int index = help.help_top + row - 2;
    int end = 0;
    if (index < help.help_count) {
      const std::string_view shown = fitting_part(help.help_lines[index], last_col + 1);
      draw_text(screen, 0, row, shown);
      end = static_cast<int>(shown.size());
    }
    // A line that fills the row gives end = last_col + 1, which leaves nothing to clear.
    if (end <= last_col) crt.drv_clear_area(end, row, last_col, row);
  }
  pc.keyboard().discard_all();
}

}  // namespace

int load_help(Pc& pc, const ProgramPlaces& places, Screen& screen, std::uint8_t* io_buffer) {
  free_help(pc, screen);
  const std::string path = places.data_dir + std::string(HELP_FILE);
  std::FILE* stream = std::fopen(path.c_str(), "r");
  if (stream == nullptr) return 0;
  if (io_buffer != nullptr) {
    // The stream uses io_buffer until it is closed, so each way out below closes it before
    // returning.
    std::setvbuf(stream, reinterpret_cast<char*>(io_buffer), _IOFBF, IO_BUFFER_SIZE);
  }

  HelpText& help = screen.help;
  FarHeap& heap = pc.far_heap();
  TextReader reader(stream);
  std::string line;
  while (help.help_count < HELP_MAX_LINES && read_help_line(reader, line)) {
    std::uint8_t* copy = heap.allocate(line.size() + 1);
    if (copy == nullptr) return fail_loading(pc, screen, stream);
    std::memcpy(copy, line.data(), line.size());
    copy[line.size()] = 0;
    help.help_lines[help.help_count++] = copy;
    // Checked after the copy is counted in help_count, so that free_help gives this line back too.
    if (heap.free_bytes() <= HELP_HEAP_RESERVE) return fail_loading(pc, screen, stream);
  }
  // getc returns EOF for a read error as well as for the end of the file, so only ferror tells a
  // complete text from a broken one.
  if (std::ferror(stream)) return fail_loading(pc, screen, stream);
  std::fclose(stream);
  // A reloaded text may be shorter than the place last left.
  if (help.help_top >= help.help_count) help.help_top = 0;
  return 1;
}

void show_help(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input) {
  CrtDriver& crt = screen.crt();
  HelpText& help = screen.help;
  // The rows drawn are 2 to last_row - 2: with last_row 24 that is 2 to 22, or 21 lines.
  const int page = crt.last_row() - 3;
  const int last_line = help.help_count > 0 ? help.help_count - 1 : 0;

  crt.drv_clear_area(0, crt.last_row(), crt.last_col(), crt.last_row());
  show_hint(screen, HELP_HINT.view());
  for (bool done = false; !done;) {
    draw_help_page(pc, screen);
    const Key key = input.keyboard.get_command_key();
    if (input.keyboard.check_hot_key(key)) break;
    int top = help.help_top;
    switch (key.code) {
      case KEY_UP:
      case KEY_CTRL_E:
      case KEY_CTRL_W:
        if (top > 0) --top;
        break;
      case KEY_DOWN:
      case KEY_CTRL_X:
      case KEY_CTRL_Z:
        if (top < last_line) ++top;
        break;
      case KEY_PGUP:
      case KEY_CTRL_R:
        top = top - page < 0 ? 0 : top - page;
        break;
      case KEY_PGDN:
      case KEY_CTRL_C:
        // Stops with the last line at the top of the page: with 50 lines and a page of 21, top
        // goes 0, 21, 42, 49.
        top = top + page >= help.help_count ? last_line : top + page;
        break;
      case KEY_ENTER:
      case KEY_ESC:
        done = true;
        break;
      default:
        break;
    }
    help.help_top = static_cast<std::uint16_t>(top);
  }
  draw_status(settings, text, screen, input);
  draw_status_numbers(text, screen);
  // The pages overwrote the document rows, so the window has to be drawn again.
  text.redraw_all = true;
}

}  // namespace bom
