#pragma once
// The last fifteen documents worked on, most recent first, each with the
// cursor, view and block it had when the user left it. The list is the
// 1530-byte image in the editor's recent_buffer (far memory allocated at
// start-up), read from and written to "bom.pik" in the program directory.
//
// Entry layout (102 bytes, 16-bit fields little-endian):
//   0   82  document path, zero-terminated, upper case; first byte 0 = empty
//           (a path holds at most 79 bytes: byte 81 holds the code mark)
//   82  2   block_start_line     84  2   block_start_col
//   86  2   block_end_line       88  2   block_end_col
//   90  2   block_kind           92  2   block_shown
//   94  2   view_col             96  2   view_top
//   98  2   cursor_x             100 2   cursor_y
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/block_state.h"
#include "text/cursor_state.h"

namespace bom {

struct ProgramPlaces;
struct Settings;
class Text;
struct ScreenGeometry;
class Screen;
class Input;
class Files;

inline constexpr int RECENT_ENTRIES = 15;
inline constexpr std::size_t RECENT_ENTRY_BYTES = 102;
inline constexpr std::size_t RECENT_PATH_BYTES = 82;
inline constexpr std::size_t RECENT_IMAGE_BYTES = RECENT_ENTRIES * RECENT_ENTRY_BYTES;  // 1530
inline constexpr const char* RECENT_LIST_FILE = "bom.pik";

struct RecentEntry {
  std::string path;  // empty for an empty entry
  // Of the area's own state types only the fields in the layout above are
  // kept: the block's start, end, kind and shown flag; the view and cursor.
  BlockState block;
  CursorState cursor;
  // 1 + the document's code once it was read from or saved to its file,
  // else 0: a load of the file prefers that code to the setting. Older
  // lists hold 0 there (or 3, UTF-8).
  std::uint8_t code_mark = 0;
};

inline constexpr std::size_t RECENT_CODE_MARK_OFFSET = RECENT_PATH_BYTES - 1;

// Entry i of a list image.
RecentEntry read_recent_entry(const std::uint8_t* image, int i);
// The path is cut to 80 bytes.
void write_recent_entry(std::uint8_t* image, int i, const RecentEntry& entry);
// The index of the entry of a path (compared without regard to case), or -1.
int find_recent_entry(const std::uint8_t* image, std::string_view path);
// Removes entry i: the entries after it move up, the last becomes empty.
void remove_recent_entry(std::uint8_t* image, int i);

// Fills the list with zeros, then reads prog_dir + "bom.pik" when it is
// exactly 1530 bytes long. Entries whose path is not terminated within its
// field, or is too long for a document name, are emptied. Returns 1 when the
// file was read; otherwise the list stays empty.
int load_recent_list(const ProgramPlaces& places, Files& files);

// Brings every work area's named document to the front with its position
// (the active area last, so that it ends first), then writes "bom.pik".
// Returns 1 when written (through a temporary file and a rename), 0 when the
// file cannot be created or written, with *error (when given) the errno.
int save_recent_list(const ProgramPlaces& places, const Settings& settings, Text& text, Screen& screen, Input& input,
                     Files& files, int* error = nullptr);
// The line printed after the editor's screen is gone when that failed.
std::string recent_list_failure(const ProgramPlaces& places, int error);

// The code mark of doc_name's entry (0 without one).
std::uint8_t recent_code_mark(const Text& text, const Files& files);

// Stores the block, view, cursor and code mark into the entry of doc_name,
// if it has one.
void remember_position(const Text& text, Files& files);
// Moves the entry of doc_name to the front, or makes a new one there (the
// cursor at the window's top left), the last entry falling off. Nothing
// happens without a document name.
void bring_to_front(const Text& text, const ScreenGeometry& geo, Files& files);
// Loads the block, view and cursor stored for doc_name and places the
// cursor there; a block that reaches beyond the document is cleared.
// Values that cannot come from this screen and document are brought within
// them.
void restore_position(Text& text, const ScreenGeometry& geo, Files& files);

}  // namespace bom
