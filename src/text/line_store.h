#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/far_heap.h"
#include "text/block_state.h"
#include "text/edit_line.h"
#include "text/far_pointer_slots.h"
#include "text/undelete_ring.h"

namespace bom {

// What the line store needs from the rest of the editor.
class LineStoreServices {
 public:
  virtual ~LineStoreServices() = default;
  // The memory-exhaustion path of the work areas: 1 when the user may go on
  // (it may also end the program).
  virtual int memory_exhausted() = 0;
  // A one-line message window that waits for a key.
  virtual void show_message(std::string_view text) = 0;
};

// The text "Too many Lines" as the store shows it.
inline constexpr std::string_view TOO_MANY_LINES = "Too many Lines";

// Free far heap that memory_guard lets pass without a warning: more than this.
inline constexpr std::size_t MEMORY_GUARD_BYTES = 1023;

// The lines of the active work area and the buffers of the exploded lines.
//
// line_table, line_count, max_lines and cur_line belong to the active work
// area; switching areas replaces them. The block is the active area's too and
// is held by reference. The undelete ring and the three edit lines are shared
// by all areas.
//
// When a record cannot be allocated although memory_guard let the operation
// through (a fragmented heap), the operation gives up with 0, leaves every
// line as it was and reports it through memory_exhausted, so the user sees
// the same warning as for a failed guard.
class LineStore {
 public:
  LineStore(FarHeap& heap, BlockState& block, bool& redraw_all, LineStoreServices& services);
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  // 1 when more than 1023 bytes of far heap are free, else what
  // memory_exhausted answers.
  int memory_guard();
  // The memory-exhaustion path (the warning, at last the emergency exit), for
  // a caller whose far heap ran out while it worked on these lines.
  int memory_exhausted() { return services_.memory_exhausted(); }

  // Line i (1..max_lines) := a copy of the NUL-terminated text (at most 254
  // bytes; longer texts are refused). Guarded.
  int set_line_text(std::uint16_t i, const std::uint8_t* text);
  int set_line_text(std::uint16_t i, std::string_view text);
  // After record i was changed in place: its length byte and size follow the text.
  int refit_line(std::uint16_t i);

  void load_edit_line();
  // Stores the edit line into line cur_line without its trailing blanks;
  // a line read from a file that no key changed keeps its record, trailing
  // blanks and all.
  int store_edit_line();
  // True when line cur_line's record holds a file's line as it was read and
  // the edit line reads exactly as it does: nothing needs storing.
  bool edit_line_kept_as_read() const;
  // A record holding a file's line as it was read, with trailing blanks
  // (the reader marks them). The mark is the record's own, in its heap
  // header: a record rewritten here is no longer marked, and one freed
  // anywhere takes its mark with it, so no later record inherits it.
  void keep_as_read(const std::uint8_t* record);
  void forget_as_read(const std::uint8_t* record) { heap.set_owner_mark(record, 0); }
  // A command took columns out of the current line: it is stored anew at its
  // next store even when it then reads as its record does (only trailing
  // blanks went), so a replace or deletion of those blanks is kept.
  void edit_line_changed() { forget_as_read(line_table.get(cur_line)); }
  bool is_as_read(const std::uint8_t* record) const { return heap.owner_mark(record) == AS_READ_MARK; }
  void load_work_line(std::uint16_t i);
  void load_saved_line(const std::uint8_t* text);

  // A new empty line after line i (0: before line 1). Block and cursor are
  // the caller's to adjust.
  int insert_empty_line(std::uint16_t i);
  int delete_line(std::uint16_t i);
  // Splits line i at cursor column c (view_col + cursor_char_x - 1).
  int split_line(std::uint16_t i, std::uint16_t c);
  int undelete_line();
  // Lines first .. first + count - 1 (count may be 0: before line first)
  // become the texts, each at most 254 bytes. Every record is made before any
  // old one goes, so a failure (heap, table, a text too long) changes
  // nothing. Block and cursor are the caller's; the edit line is not loaded.
  int replace_lines(std::uint16_t first, std::uint16_t count, std::span<const std::string_view> texts);
  int push_undelete(const std::uint8_t* text) { return undelete_ring.push_undelete(text); }

  // The record of line i, or null.
  const std::uint8_t* line_record(std::uint16_t i) const { return line_table.get(i); }
  // The text of line i as stored (not the edit line).
  std::string_view line_text(std::uint16_t i) const;

  FarHeap& heap;
  BlockState& block;
  bool& redraw_all;

  LineTable line_table;
  std::uint16_t line_count = 0;
  std::uint16_t max_lines = 0;
  std::uint16_t cur_line = 1;

  EditLine edit_line;
  EditLine saved_line;
  EditLine work_line;
  UndeleteRing undelete_ring;

 private:
  // The largest slot index the table can hold.
  std::uint16_t table_limit() const;
  // Puts a record of the text into slot i, replacing the old one; the text
  // may lie in the old record. No guard. 0 with slot i unchanged on failure.
  int replace_record(std::uint16_t i, const std::uint8_t* text, std::size_t n);
  // Takes slot i out of the table without touching the block; its record is
  // freed unless kept is set, in which case it is returned.
  std::uint8_t* remove_slot(std::uint16_t i, bool keep_record);
  void adjust_block_for_deleted(std::uint16_t i);
  void adjust_block_for_split(std::uint16_t i, std::uint16_t c);
  static void explode(EditLine& line, const std::uint8_t* text, std::size_t n);

  // The heap mark of a record that holds a file's line as it was read.
  static constexpr std::uint32_t AS_READ_MARK = 1;

  LineStoreServices& services_;
};

}  // namespace bom
