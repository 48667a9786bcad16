/*
 * Opens a framed window in reverse video, fills it from the picture file or with text lines, waits
 * for a key and closes the window again. io_buffer belongs to the caller and must hold
 * TITLE_PICTURE_BYTES unless it is null. A null buffer, a file that does not open and a short read
 * all lead to the text form, so no error reaches the caller.
 */
#include "ui/title.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "chars/korean_literal.h"
#include "config/program_places.h"
#include "input/input.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {
namespace {

constexpr std::string_view VERSION_LINE = "Version 1.2-vexo";
constexpr auto TITLE_NAME = " 봄 "_j;
constexpr auto TITLE_SUBTITLE = " 한글 문서 편집기 "_j;
constexpr auto EDITION_LINE = "리눅스판  Version 1.2-vexo"_j;
constexpr auto KEYS_LINE = "F1 도움말   F10 차림판   Alt+X 끝내기"_j;
constexpr auto START_LINE = "아무 글쇠나 누르면 시작합니다"_j;

// The picture into io_buffer; false unless the whole picture was read.
bool read_title_picture(const ProgramPlaces& places, std::uint8_t* io_buffer) {
  if (io_buffer == nullptr) return false;
  const std::string path = places.data_dir + std::string(TITLE_FILE);
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return false;
  const std::size_t read = std::fread(io_buffer, 1, TITLE_PICTURE_BYTES, stream);
  std::fclose(stream);
  // A short file leaves part of a picture in io_buffer, but false keeps it off the screen. A
  // longer file passes, and its bytes past 4480 are not read.
  return read == TITLE_PICTURE_BYTES;
}

}  // namespace

void show_title(const ProgramPlaces& places, Text& text, Screen& screen, Input& input, Ui& ui,
                std::uint8_t* io_buffer) {
  CrtDriver& crt = screen.crt();
  const int cx = screen.geo.center_col;
  const int cy = screen.geo.center_row;
  crt.set_reverse_video(1);
  open_window(screen, input, ui, cx - 20, cy - 7, cx + 20, cy + 6);
  if (read_title_picture(places, io_buffer)) {
    // The area has to match the picture's cells: cx - 17 to cx + 17 is 35 columns and cy - 6 to cy
    // + 1 is 8 rows.
    crt.drv_restore_area(cx - 17, cy - 6, cx + 17, cy + 1, io_buffer);
    center_text(screen, cy + 2, VERSION_LINE);
    center_text(screen, cy + 4, KEYS_LINE.view());
    center_text(screen, cy + 5, START_LINE.view());
  } else {
    center_text(screen, cy - 4, TITLE_NAME.view());
    center_text(screen, cy - 2, TITLE_SUBTITLE.view());
    center_text(screen, cy, EDITION_LINE.view());
    center_text(screen, cy + 2, KEYS_LINE.view());
    center_text(screen, cy + 3, START_LINE.view());
  }
  crt.set_reverse_video(0);
  wait_any_key(text, screen, input, ui, true);
  close_window(text, screen, input, ui);
}

}  // namespace bom
