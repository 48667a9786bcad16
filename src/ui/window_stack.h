#pragma once
// Pop-up windows that save the screen under them in the window save buffer
// (30000 bytes of far memory) and give it back when they close, in reverse
// order of opening.
//
// Each window occupies a 14-byte record followed directly by its saved image:
//   bytes 0..3   link: offset in the buffer of the previous top record
//   bytes 4..7   image: offset of the first byte of the image (right after the record)
//   bytes 8..11  left, top, right, bottom as passed by the caller (signed 8 bits)
//   byte 12      flag, always 0
//   byte 13      unused
// The two "far pointers" are held as 32-bit offsets into the buffer, so the
// record is the same whatever the host's pointer size.
//
// A framed window saves columns left..right+2 and rows top..bottom+1 (its
// shadow), a plain window exactly its rectangle, 16 bytes per cell.
//
// A window that does not fit in the rest of the buffer is drawn without
// saving anything; so is every window opened on top of it, which keeps the
// saved windows a plain stack below the unsaved ones. Closing an unsaved
// window blanks its area and sets redraw_all, so the document is drawn again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bom {

class Pc;
class Text;
class Screen;
class Input;
class Ui;

inline constexpr std::size_t WINDOW_BUFFER_SIZE = 30000;
inline constexpr std::size_t WINDOW_RECORD_BYTES = 14;
inline constexpr std::uint32_t NO_WINDOW = 0xFFFFFFFF;

struct CellArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowStack {
  std::uint8_t* buffer = nullptr;  // WINDOW_BUFFER_SIZE bytes of far heap, or null
  std::size_t used = 0;            // bytes in use from the start of the buffer
  std::uint32_t top = NO_WINDOW;   // offset of the top record
  // Windows opened while the buffer had no room, innermost last: the area
  // each one covers (with its shadow).
  std::vector<CellArea> unsaved;

  // Saved and unsaved windows now open.
  int open_count() const;
  std::size_t free_bytes() const { return buffer ? WINDOW_BUFFER_SIZE - used : 0; }
};

// Allocates the window save buffer from the far heap; 0 when it cannot be had.
int allocate_window_buffer(Pc& pc, Ui& ui);

// A framed window with a shadow; its inside is blanked.
void open_window(Screen& screen, Input& input, Ui& ui, int left, int top, int right, int bottom);
// A blanked area without frame.
void open_plain_window(Screen& screen, Input& input, Ui& ui, int left, int top, int right, int bottom);
// Restore the area under the top window and pop it; each must match how the
// window was opened. With no window open they do nothing.
void close_window(Text& text, Screen& screen, Input& input, Ui& ui);
void close_plain_window(Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
