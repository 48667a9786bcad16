/*
 * Keeps the list of recent documents as one block of bytes, files.recent_buffer, with the newest
 * entry first and each entry at a fixed size. Loading fills the block from the configuration
 * directory, and saving first refreshes it from the work areas and then writes it out whole.
 * Between the two, entries are looked up by path, decoded into a RecentEntry, changed and encoded
 * again. remember_position updates only an entry that is there, so bring_to_front has to come
 * before it for a new document. Without a buffer the functions that take Files do nothing to the
 * list.
 */
#include "files/recent_list.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "config/config_io.h"
#include "config/program_places.h"
#include "config/settings.h"
#include "files/files.h"
#include "files/paths.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "pc/host_names.h"
#include "screen/screen.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"
#include "text/cursor_state.h"
#include "text/text.h"
#include "text/work_areas.h"

namespace bom {

namespace {

// Offsets of the 16-bit fields within an entry.
enum : std::size_t {
  // The fields lie two bytes apart, the last ending at byte 101. They are the layout of the saved
  // list, so moving one would misread lists already on disk.
  OFF_BLOCK_START_LINE = 82,
  OFF_BLOCK_START_COL = 84,
  OFF_BLOCK_END_LINE = 86,
  OFF_BLOCK_END_COL = 88,
  OFF_BLOCK_KIND = 90,
  OFF_BLOCK_SHOWN = 92,
  OFF_VIEW_COL = 94,
  OFF_VIEW_TOP = 96,
  OFF_CURSOR_X = 98,
  OFF_CURSOR_Y = 100,
};

std::uint8_t* entry_at(std::uint8_t* image, int i) { return image + static_cast<std::size_t>(i) * RECENT_ENTRY_BYTES; }
const std::uint8_t* entry_at(const std::uint8_t* image, int i) {
  return image + static_cast<std::size_t>(i) * RECENT_ENTRY_BYTES;
}

// The low byte comes first whatever the host's byte order: the bytes 0x34 0x12 give 0x1234. Going
// byte by byte also puts no alignment demand on the entry.
std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

// The path of an entry: up to its zero byte within the field.
std::string_view path_of(const std::uint8_t* entry) {
  // The result is a view into the image, so it must be copied before entries are moved or
  // overwritten. Without a zero byte it spans the whole field.
  const char* text = reinterpret_cast<const char*>(entry);
  const void* zero = std::memchr(text, 0, RECENT_PATH_BYTES);
  std::size_t n = zero ? static_cast<const char*>(zero) - text : RECENT_PATH_BYTES;
  return {text, n};
}

std::string bom_pik_path(const ProgramPlaces& places) {
  const std::string& dir = places.config_dir;
  if (dir.empty() || dir.back() == '/') return dir + RECENT_LIST_FILE;
  return dir + "/" + RECENT_LIST_FILE;
}

// Entries that could not have been written by the editor are emptied: a
// path without its terminating zero, or longer than a document name holds.
void drop_damaged_entries(std::uint8_t* image) {
  for (int i = 0; i < RECENT_ENTRIES; ++i) {
    std::uint8_t* entry = entry_at(image, i);
    // One comparison covers both cases, as a path without its zero byte comes back at the full
    // length of the field. The emptied entry keeps its place in the list, and lookups never match
    // it.
    if (path_of(entry).size() > DOS_PATH_LIMIT) std::memset(entry, 0, RECENT_ENTRY_BYTES);
  }
}

std::uint8_t code_mark_of(const DocumentCode& code) {
  // Codes are stored one higher so that 0 can mean "not known for sure": code 0 is kept as 1.
  return code.decided && code.sure ? static_cast<std::uint8_t>(code.code + 1) : 0;
}

void bring_area_document_to_front(const Text& text, const ScreenGeometry& geo, Files& files) {
  if (text.doc.doc_named == 0) return;
  // Bringing to the front makes sure there is an entry, at first with a default position if it is
  // new; only then can the current position be stored in it.
  bring_to_front(text, geo, files);
  remember_position(text, files);
}

}  // namespace

RecentEntry read_recent_entry(const std::uint8_t* image, int i) {
  const std::uint8_t* e = entry_at(image, i);
  RecentEntry entry;
  entry.path = std::string(path_of(e));
  entry.block.block_start_line = get16(e + OFF_BLOCK_START_LINE);
  entry.block.block_start_col = get16(e + OFF_BLOCK_START_COL);
  entry.block.block_end_line = get16(e + OFF_BLOCK_END_LINE);
  entry.block.block_end_col = get16(e + OFF_BLOCK_END_COL);
  entry.block.block_kind = get16(e + OFF_BLOCK_KIND);
  entry.block.block_shown = get16(e + OFF_BLOCK_SHOWN);
  entry.cursor.view_col = get16(e + OFF_VIEW_COL);
  entry.cursor.view_top = get16(e + OFF_VIEW_TOP);
  entry.cursor.cursor_x = get16(e + OFF_CURSOR_X);
  entry.cursor.cursor_y = get16(e + OFF_CURSOR_Y);
  // A path long enough to reach the mark's byte has a letter of its own there, which must not be
  // taken for a mark.
  entry.code_mark = entry.path.size() < RECENT_CODE_MARK_OFFSET ? e[RECENT_CODE_MARK_OFFSET] : 0;
  return entry;
}

void write_recent_entry(std::uint8_t* image, int i, const RecentEntry& entry) {
  std::uint8_t* e = entry_at(image, i);
  std::memset(e, 0, RECENT_PATH_BYTES);
  // The copy stops one byte short of the mark, so the path always keeps a terminating zero in
  // front of it. The field was cleared first, so nothing of a longer former path remains.
  std::memcpy(e, entry.path.data(), std::min(entry.path.size(), RECENT_CODE_MARK_OFFSET - 1));
  e[RECENT_CODE_MARK_OFFSET] = entry.code_mark;
  put16(e + OFF_BLOCK_START_LINE, entry.block.block_start_line);
  put16(e + OFF_BLOCK_START_COL, entry.block.block_start_col);
  put16(e + OFF_BLOCK_END_LINE, entry.block.block_end_line);
  put16(e + OFF_BLOCK_END_COL, entry.block.block_end_col);
  put16(e + OFF_BLOCK_KIND, entry.block.block_kind);
  put16(e + OFF_BLOCK_SHOWN, entry.block.block_shown);
  put16(e + OFF_VIEW_COL, entry.cursor.view_col);
  put16(e + OFF_VIEW_TOP, entry.cursor.view_top);
  put16(e + OFF_CURSOR_X, entry.cursor.cursor_x);
  put16(e + OFF_CURSOR_Y, entry.cursor.cursor_y);
}

int find_recent_entry(const std::uint8_t* image, std::string_view path) {
  // Unused entries have an empty path, so an empty name would otherwise match the first of them.
  if (path.empty()) return -1;
  // The entry spelled exactly so first: names that differ only in case are
  // different files on the host. Older lists hold names in upper case.
  for (int i = 0; i < RECENT_ENTRIES; ++i)
    if (path_of(entry_at(image, i)) == path) return i;
  for (int i = 0; i < RECENT_ENTRIES; ++i)
    if (equal_ignoring_case(path_of(entry_at(image, i)), path)) return i;
  return -1;
}

void remove_recent_entry(std::uint8_t* image, int i) {
  if (i < 0 || i >= RECENT_ENTRIES) return;
  // The entries behind i move up by one and the last is cleared, which keeps the order and leaves
  // no duplicate at the end. For the last entry the length is 0 and only the clearing acts.
  std::memmove(entry_at(image, i), entry_at(image, i + 1),
               static_cast<std::size_t>(RECENT_ENTRIES - 1 - i) * RECENT_ENTRY_BYTES);
  std::memset(entry_at(image, RECENT_ENTRIES - 1), 0, RECENT_ENTRY_BYTES);
}

int load_recent_list(const ProgramPlaces& places, Files& files) {
  if (!files.recent_buffer) return 0;
  // Clearing before reading means that a missing file, or one of another size, leaves an empty
  // list rather than the former contents.
  std::memset(files.recent_buffer, 0, RECENT_IMAGE_BYTES);
  auto bytes = read_file_of_size(bom_pik_path(places), RECENT_IMAGE_BYTES);
  if (!bytes) return 0;
  std::memcpy(files.recent_buffer, bytes->data(), RECENT_IMAGE_BYTES);
  drop_damaged_entries(files.recent_buffer);
  return 1;
}

int save_recent_list(const ProgramPlaces& places, const Settings& settings, Text& text, Screen& screen, Input& input,
                     Files& files, int* error) {
  if (!files.recent_buffer) return 0;
  const int active = text.cur_area;
  // Other areas are visited only when the active one's edit line is safe.
  if (text.store.store_edit_line() == 1) {
    // Each visited document goes to the front, and the active one follows after the loop, so it
    // ends up first: with area 1 active the order of visits is 0, 2, 1 and the list begins 1, 2,
    // 0.
    for (int i = 0; i < WORK_AREAS; ++i) {
      if (i == active) continue;
      switch_area(settings, text, screen, input, i);
      bring_area_document_to_front(text, screen.geo, files);
    }
    switch_area(settings, text, screen, input, active);
  }
  bring_area_document_to_front(text, screen.geo, files);
  // A cut file would be refused at the next start, and the whole list lost.
  return write_file_safely(bom_pik_path(places), std::span<const std::uint8_t>(files.recent_buffer, RECENT_IMAGE_BYTES),
                           error)
             ? 1
             : 0;
}

std::string recent_list_failure(const ProgramPlaces& places, int error) {
  return "The list of recent documents could not be written to " + bom_pik_path(places) + ": " + std::strerror(error);
}

// The stored entry is read first so that its path stays as it is while the block, cursor and code
// mark are replaced.
void remember_position(const Text& text, Files& files) {
  if (!files.recent_buffer) return;
  const int i = find_recent_entry(files.recent_buffer, name_text(text.doc.doc_name));
  if (i < 0) return;
  RecentEntry entry = read_recent_entry(files.recent_buffer, i);
  entry.block = text.block;
  entry.cursor = text.cursor;
  entry.code_mark = code_mark_of(text.doc_files.file_code);
  write_recent_entry(files.recent_buffer, i, entry);
}

// The result 0 stands alike for no list, no entry and an entry whose code was not sure.
std::uint8_t recent_code_mark(const Text& text, const Files& files) {
  if (!files.recent_buffer) return 0;
  const int i = find_recent_entry(files.recent_buffer, name_text(text.doc.doc_name));
  return i < 0 ? 0 : read_recent_entry(files.recent_buffer, i).code_mark;
}

void bring_to_front(const Text& text, const ScreenGeometry& geo, Files& files) {
  if (!files.recent_buffer) return;
  const std::string_view name = name_text(text.doc.doc_name);
  if (name.empty()) return;
  RecentEntry entry;
  const int i = find_recent_entry(files.recent_buffer, name);
  if (i >= 0) {
    // The entry is decoded before it is removed, since the removal overwrites its bytes. Removing
    // it also frees the last place, so the shift below drops no other document.
    entry = read_recent_entry(files.recent_buffer, i);
    remove_recent_entry(files.recent_buffer, i);
  } else {
    entry.path = std::string(name);
    entry.cursor.view_col = 1;
    entry.cursor.view_top = 1;
    entry.cursor.cursor_x = static_cast<std::uint16_t>(geo.win_left);
    entry.cursor.cursor_y = static_cast<std::uint16_t>(geo.win_top);
  }
  entry.code_mark = code_mark_of(text.doc_files.file_code);
  // Every entry moves down one place; for a document new to a full list the last one falls off.
  // Place 0 still holds its former bytes until the write below.
  std::memmove(entry_at(files.recent_buffer, 1), entry_at(files.recent_buffer, 0),
               static_cast<std::size_t>(RECENT_ENTRIES - 1) * RECENT_ENTRY_BYTES);
  write_recent_entry(files.recent_buffer, 0, entry);
}

void restore_position(Text& text, const ScreenGeometry& geo_part, Files& files) {
  if (!files.recent_buffer) return;
  const int i = find_recent_entry(files.recent_buffer, name_text(text.doc.doc_name));
  BlockState& b = text.block;
  if (i >= 0) {
    const RecentEntry e = read_recent_entry(files.recent_buffer, i);
    const ScreenGeometry& geo = geo_part;
    // Where the cursor was, computed before the stored view is fitted to
    // this screen (another driver may have another size).
    const long line = long{e.cursor.view_top} + e.cursor.cursor_y - geo.win_top;
    // With view_col 11, cursor_x 5 and win_left 1 the column is 15. Using long keeps the sum from
    // wrapping at 16 bits and lets a result below 1 reach the clamp as a negative number.
    const long column = long{e.cursor.view_col} + e.cursor.cursor_x - geo.win_left;
    // At least 1, because std::clamp needs an upper bound that is not below its lower one.
    const long line_count = std::max<long>(text.store.line_count, 1);

    b.block_start_line = e.block.block_start_line;
    b.block_end_line = e.block.block_end_line;
    b.block_start_col = e.block.block_start_col;
    b.block_end_col = e.block.block_end_col;
    b.block_kind = e.block.block_kind;
    b.block_shown = e.block.block_shown;
    b.block_marking = 0;
    CursorState& cur = text.cursor;
    cur.view_col = static_cast<std::uint16_t>(std::clamp<long>(e.cursor.view_col, 1, LINE_COLUMNS));
    // These clamps fit the stored view and cursor to the present window and text, while the
    // cursor's real place is kept in line and column for place_cursor.
    cur.view_top = static_cast<std::uint16_t>(std::clamp<long>(e.cursor.view_top, 1, line_count));
    cur.cursor_x = static_cast<std::uint16_t>(std::clamp<long>(e.cursor.cursor_x, geo.win_left, geo.win_right));
    cur.cursor_y = static_cast<std::uint16_t>(std::clamp<long>(e.cursor.cursor_y, geo.win_top, geo.win_bottom));
    text.redraw_all = true;
    place_cursor(text, geo_part, static_cast<std::uint16_t>(std::clamp<long>(column, 1, LINE_COLUMNS)),
                 static_cast<std::uint16_t>(std::clamp<long>(line, 1, line_count)));
  }
  // The block is checked even when no entry was found. Lines past the end may only mean that the
  // text got shorter, so the kind is kept; values outside their ranges mean a damaged record, and
  // the kind is set to a valid one before the block is cleared.
  const bool damaged = b.block_kind > BLOCK_COLUMN || b.block_start_col > LINE_COLUMNS ||
                       b.block_end_col > LINE_COLUMNS || b.block_shown > 1;
  if (b.block_start_line > text.store.line_count || b.block_end_line > text.store.line_count || damaged) {
    if (damaged) b.block_kind = BLOCK_CHAR;
    clear_block(b, text.redraw_all);
  }
  // The document may have changed since the record was made.
  keep_char_block_on_leads(text);
}

}  // namespace bom
