#include "text/line_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "chars/johab_chars.h"
#include "chars/korean_literal.h"
#include "text/line_pairs.h"
#include "text/line_record.h"

namespace bom {

namespace {

constexpr auto BROKEN_PAIRS = "두 바이트 글자가 깨진 줄이라 저장하지 않았습니다."_j;

std::size_t text_length(const std::uint8_t* text) { return std::strlen(reinterpret_cast<const char*>(text)); }

// Two ranges overlap when each starts before the other ends; the extra 1 counts the NUL after the
// text.
bool overlaps(const std::uint8_t* record, std::size_t record_size, const std::uint8_t* text, std::size_t n) {
  if (record == nullptr) return false;
  return text < record + record_size && record < text + n + 1;
}

}  // namespace

LineStore::LineStore(FarHeap& far_heap, BlockState& block_state, bool& redraw_flag, LineStoreServices& services)
    : heap(far_heap), block(block_state), redraw_all(redraw_flag), undelete_ring(far_heap), services_(services) {
  explode(edit_line, nullptr, 0);
  explode(saved_line, nullptr, 0);
  explode(work_line, nullptr, 0);
}

// Slot 0 holds no line, so a table of count slots reaches line count - 1 at most. With no table
// the result is 0, which makes set_line_text refuse every index.
std::uint16_t LineStore::table_limit() const {
  if (line_table.count() < 2) return 0;
  return static_cast<std::uint16_t>(std::min<std::size_t>(line_table.count() - 1, max_lines));
}

int LineStore::memory_guard() {
  if (heap.free_bytes() > MEMORY_GUARD_BYTES) return 1;
  return services_.memory_exhausted();
}

std::string_view LineStore::line_text(std::uint16_t i) const {
  const std::uint8_t* record = line_table.get(i);
  return {reinterpret_cast<const char*>(record_text(record)), record_length(record)};
}

int LineStore::replace_record(std::uint16_t i, const std::uint8_t* text, std::size_t n) {
  std::uint8_t* old = line_table.get(i);
  as_read_.erase(old);
  std::uint8_t* record = nullptr;
  if (old != nullptr && !overlaps(old, heap.usable_size(old), text, n)) {
    // Resized in place where it can be; on failure the old record stays whole.
    record = heap.reallocate(old, n + 2);
    if (record != nullptr) {
      record[0] = static_cast<std::uint8_t>(n);
      if (n != 0) std::memcpy(record + 1, text, n);
      record[n + 1] = 0;
    }
  } else {
    // The text lies in the old record (or there is none): the new record is
    // made before the old one goes.
    record = new_line_record(heap, text, n);
    if (record != nullptr) heap.free(old);
  }
  if (record == nullptr) {
    services_.memory_exhausted();
    return 0;
  }
  line_table.set(i, record);
  return 1;
}

int LineStore::set_line_text(std::uint16_t i, const std::uint8_t* text) {
  std::size_t n = text_length(text);
  // Bad arguments are turned away before the guard, so they cannot raise a memory warning.
  if (i == 0 || i > table_limit() || n > static_cast<std::size_t>(LINE_COLUMNS)) return 0;
  if (memory_guard() != 1) return 0;
  return replace_record(i, text, n);
}

int LineStore::set_line_text(std::uint16_t i, std::string_view text) {
  // Room for 254 bytes and the NUL. The other overload measures the copy with strlen, so a NUL
  // inside the text would end the line there.
  std::uint8_t buffer[LINE_COLUMNS + 2];
  if (text.size() > static_cast<std::size_t>(LINE_COLUMNS)) return 0;
  if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = 0;
  return set_line_text(i, buffer);
}

int LineStore::refit_line(std::uint16_t i) {
  std::uint8_t* record = line_table.get(i);
  if (record == nullptr) return 0;
  if (memory_guard() != 1) return 0;
  std::size_t room = heap.usable_size(record);
  // Two bytes of the block are taken by the length byte and the closing NUL; a smaller block would
  // make room - 2 wrap around.
  if (room < 2) return 0;
  // Never more than a line can hold: a longer text would not fit its length byte.
  std::size_t limit = std::min<std::size_t>(room - 2, LINE_COLUMNS);
  std::size_t n = strnlen(reinterpret_cast<const char*>(record + 1), limit);
  record[n + 1] = 0;
  record[0] = static_cast<std::uint8_t>(n);
  std::uint8_t* fitted = heap.reallocate(record, n + 2);
  if (fitted == nullptr) return 0;  // the record stays whole, only larger than needed
  // The reallocated record may have a new address, so the slot must be updated or it would point
  // at released memory.
  line_table.set(i, fitted);
  return 1;
}

void LineStore::explode(EditLine& line, const std::uint8_t* text, std::size_t n) {
  n = std::min<std::size_t>(n, LINE_COLUMNS);
  line.text[0] = LINE_COLUMNS;
  // Blanking all 254 columns first leaves filler spaces after a short text and removes what the
  // buffer held before.
  std::fill(line.text.begin() + 1, line.text.begin() + 1 + LINE_COLUMNS, ' ');
  line.text[255] = 0;
  if (n != 0) std::memcpy(line.text.data() + 1, text, n);
  line.kind.fill(kSingleByte);
  compute_kinds(std::span<const std::uint8_t>(line.text.data() + 1, n),
                std::span<ByteKind>(line.kind.data() + 1, LINE_COLUMNS));
}

void LineStore::load_edit_line() {
  const std::uint8_t* record = line_table.get(cur_line);
  explode(edit_line, record_text(record), record_length(record));
  saved_line = edit_line;
}

void LineStore::keep_as_read(const std::uint8_t* record) {
  const std::size_t n = record_length(record);
  if (n > 0 && record_text(record)[n - 1] == ' ') as_read_.insert(record);
}

bool LineStore::edit_line_kept_as_read() const {
  if (cur_line < 1 || cur_line > line_count) return false;
  const std::uint8_t* record = line_table.get(cur_line);
  if (record == nullptr || !as_read_.contains(record)) return false;
  EditLine stored;
  explode(stored, record_text(record), record_length(record));
  return stored.text == edit_line.text && stored.kind == edit_line.kind;
}

int LineStore::store_edit_line() {
  // A file's line the cursor merely passed keeps its bytes as the file had them.
  if (edit_line_kept_as_read()) return 1;
  // Written as it stands, a broken pair would swallow the byte after it
  // when the line is read back: such a line is never stored.
  if (const int broken = first_broken_column(edit_line); broken != 0) {
#ifdef BOM_INTERNAL_CHECKS
    std::fprintf(stderr, "line store: broken two-byte pair at column %d of line %u\n", broken, cur_line);
    std::abort();
#else
    services_.show_message(BROKEN_PAIRS.view());
    return 0;
#endif
  }
  // From a copy: the edit line is never changed meanwhile, not even for a
  // moment, since running out of memory here may end in the exit that saves it.
  return set_line_text(cur_line, text_to_store(edit_line)) == 1 ? 1 : 0;
}

void LineStore::load_work_line(std::uint16_t i) {
  const std::uint8_t* record = line_table.get(i);
  explode(work_line, record_text(record), record_length(record));
}

void LineStore::load_saved_line(const std::uint8_t* text) { explode(saved_line, text, text_length(text)); }

int LineStore::insert_empty_line(std::uint16_t i) {
  if (i > line_count) return 0;
  if (memory_guard() != 1) return 0;
  if (line_count + 1 > table_limit()) {
    services_.show_message(TOO_MANY_LINES);
    return 0;
  }
  // Runs from the top down so that no slot is overwritten before it is moved. With 5 lines and i =
  // 2, slots 5, 4 and 3 go to 6, 5 and 4.
  for (std::uint16_t slot = line_count; slot > i; --slot) line_table.set(slot + 1, line_table.get(slot));
  ++line_count;
  // This slot still points at the record that now belongs to the slot above. Unless it is cleared,
  // set_line_text would take that record as its old one and resize it, leaving two slots sharing
  // it.
  line_table.set(i + 1, nullptr);
  if (set_line_text(static_cast<std::uint16_t>(i + 1), std::string_view{}) != 1) {
    remove_slot(static_cast<std::uint16_t>(i + 1), false);
    return 0;
  }
  return 1;
}

std::uint8_t* LineStore::remove_slot(std::uint16_t i, bool keep_record) {
  std::uint8_t* record = line_table.get(i);
  if (!keep_record) {
    as_read_.erase(record);
    heap.free(record);
    record = nullptr;
  }
  for (std::uint16_t slot = i; slot < line_count; ++slot) line_table.set(slot, line_table.get(slot + 1));
  line_table.set(line_count, nullptr);
  --line_count;
  return record;
}

// Expects the slot to be gone already: line_count is the reduced count, while i is the number the
// line had before.
void LineStore::adjust_block_for_deleted(std::uint16_t i) {
  BlockState& b = block;
  // The anchor of a block being marked moves with its line, or the block
  // that follows the cursor would reach past the document.
  if (b.mark_anchor_line > i) --b.mark_anchor_line;
  if (b.mark_anchor_line > line_count) b.mark_anchor_line = line_count;
  if (i == b.block_start_line) {
    if (i == b.block_end_line || b.block_end_line < i) {
      clear_block(b, redraw_all);
    } else {
      --b.block_end_line;
      if (b.block_kind == BLOCK_CHAR) {
        b.block_start_col = 1;
        check_block_order(b, redraw_all);
      }
    }
  } else if (i < b.block_start_line) {
    --b.block_start_line;
    if (b.block_end_line != 0) --b.block_end_line;
  } else {
    if (b.block_end_line > i) {
      --b.block_end_line;
    } else if (b.block_end_line == i) {
      // The block now ends on the line before, and a character block takes in all of that line.
      --b.block_end_line;
      if (b.block_kind == BLOCK_CHAR) b.block_end_col = BLOCK_END_OF_LINE;
    }
  }
}

int LineStore::delete_line(std::uint16_t i) {
  if (i == 0 || i > line_count) return 0;
  const bool current = i == cur_line;
  // The record may be older than the edit line; storing first means the undelete ring receives the
  // text as last edited.
  if (current && store_edit_line() != 1) return 0;

  if (i == line_count && (current || line_count == 1)) {
    // The last line under the cursor (or the only line) is emptied, not removed.
    if (memory_guard() != 1) return 0;
    std::uint8_t* empty = new_line_record(heap, nullptr, 0);
    if (empty == nullptr) {
      services_.memory_exhausted();
      return 0;
    }
    std::uint8_t* old = line_table.get(i);
    // The replacement is in place before the old record is given up, so a failed allocation above
    // loses nothing. The ring owns the record once push_record answers 1; otherwise it is freed
    // here.
    line_table.set(i, empty);
    // The old record itself goes to the ring: no copy needs to be allocated.
    if (!current || undelete_ring.push_record(old) != 1) heap.free(old);
    if (block.block_start_line == line_count && block.block_end_line == line_count) clear_block(block, redraw_all);
  } else {
    // The record is kept only for the current line, the one case that feeds the ring; for other
    // lines remove_slot frees it.
    std::uint8_t* old = remove_slot(i, current);
    if (current && undelete_ring.push_record(old) != 1) heap.free(old);
    adjust_block_for_deleted(i);
  }
  // cur_line keeps its number, so the edit line is loaded with whatever line now stands there.
  if (current) load_edit_line();
  redraw_all = true;
  return 1;
}

void LineStore::adjust_block_for_split(std::uint16_t i, std::uint16_t c) {
  BlockState& b = block;
  if (b.block_kind == BLOCK_CHAR) {
    // Moves a position along with its text. For a split at column 5, column 8 of line i becomes
    // column 4 of the next line, while column 3 stays where it is.
    auto follow = [&](std::uint16_t& line, std::uint16_t& col) {
      if (line > i) {
        ++line;
      } else if (line == i && c <= col) {
        ++line;
        col = static_cast<std::uint16_t>(col - (c - 1));
      }
    };
    follow(b.block_start_line, b.block_start_col);
    follow(b.block_end_line, b.block_end_col);
    // The anchor of a block being marked moves with its text as well.
    if (b.block_marking) follow(b.mark_anchor_line, b.mark_anchor_col);
  } else if (i < b.block_start_line) {
    ++b.block_start_line;
    if (b.block_end_line != 0) ++b.block_end_line;
  } else if (i <= b.block_end_line) {
    ++b.block_end_line;
  }
}

int LineStore::split_line(std::uint16_t i, std::uint16_t c) {
  if (i == 0 || i > line_count) return 0;
  // Column 0 counts as 1, which keeps c - 1 from wrapping below zero.
  c = std::max<std::uint16_t>(c, 1);
  // Storing first (it is harmless to repeat) means a failure leaves no extra line behind.
  if (store_edit_line() != 1) return 0;
  if (insert_empty_line(i) != 1) return 0;

  std::size_t length = record_length(line_table.get(i));
  // Splitting "HELLO" at column 3 leaves "HE" in line i and puts "LLO" in the next. When c lies
  // past the text, the new line simply stays empty.
  if (length >= c) {
    const std::uint8_t* text = record_text(line_table.get(i));
    if (set_line_text(static_cast<std::uint16_t>(i + 1), text + (c - 1)) != 1) {
      remove_slot(static_cast<std::uint16_t>(i + 1), false);
      return 0;
    }
    // work_line serves as scratch space here, filled from text[0] as a plain string, so its
    // exploded contents are lost.
    std::memcpy(work_line.text.data(), record_text(line_table.get(i)), c - 1u);
    work_line.text[c - 1u] = 0;
    if (set_line_text(i, work_line.text.data()) != 1) {
      // Line i still holds its whole text, so dropping the new line undoes the split.
      remove_slot(static_cast<std::uint16_t>(i + 1), false);
      return 0;
    }
  }
  adjust_block_for_split(i, c);
  load_edit_line();
  return 1;
}

int LineStore::undelete_line() {
  if (undelete_ring.empty()) return 0;
  if (store_edit_line() != 1) return 0;
  // Inserting after cur_line - 1 puts the new line at cur_line and pushes the current one down.
  // The ring is touched only after this succeeds, so a failure does not lose the deleted line.
  if (insert_empty_line(static_cast<std::uint16_t>(cur_line - 1)) != 1) return 0;
  std::uint8_t* record = undelete_ring.take_newest();
  if (record != nullptr) {
    // The empty record just made is swapped for the one from the ring, so the text is not copied.
    heap.free(line_table.get(cur_line));
    line_table.set(cur_line, record);
  }
  load_edit_line();
  // Positions at or below the insertion go down by one: with cur_line 7, block 7..9 becomes 8..10.
  if (block.block_start_line >= cur_line) ++block.block_start_line;
  if (block.block_end_line >= cur_line) ++block.block_end_line;
  // The anchor of a block being marked goes down with its line too.
  if (block.mark_anchor_line != 0 && block.mark_anchor_line >= cur_line) ++block.mark_anchor_line;
  redraw_all = true;
  return 1;
}

int LineStore::replace_lines(std::uint16_t first, std::uint16_t count, std::span<const std::string_view> texts) {
  if (first == 0 || first - 1u + count > line_count) return 0;
  const std::size_t total = std::size_t{line_count} - count + texts.size();
  if (total == 0) return 0;
  for (const std::string_view text : texts) {
    if (text.size() > static_cast<std::size_t>(LINE_COLUMNS)) return 0;
  }
  if (memory_guard() != 1) return 0;
  if (total > table_limit()) {
    services_.show_message(TOO_MANY_LINES);
    return 0;
  }
  std::vector<std::uint8_t*> records;
  records.reserve(texts.size());
  for (const std::string_view text : texts) {
    std::uint8_t* record = new_line_record(heap, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (record == nullptr) {
      for (std::uint8_t* made : records) heap.free(made);
      services_.memory_exhausted();
      return 0;
    }
    records.push_back(record);
  }
  for (std::uint16_t i = first; i < first + count; ++i) {
    std::uint8_t* old = line_table.get(i);
    as_read_.erase(old);
    heap.free(old);
  }
  const std::size_t old_count = line_count;
  const std::size_t end = first - 1u + count;  // the last line replaced
  if (records.size() > count) {
    const std::size_t grow = records.size() - count;
    for (std::size_t i = old_count; i > end; --i) line_table.set(i + grow, line_table.get(i));
  } else if (records.size() < count) {
    const std::size_t shrink = count - records.size();
    for (std::size_t i = end + 1; i <= old_count; ++i) line_table.set(i - shrink, line_table.get(i));
    for (std::size_t i = old_count - shrink + 1; i <= old_count; ++i) line_table.set(i, nullptr);
  }
  for (std::size_t k = 0; k < records.size(); ++k) {
    line_table.set(first + k, records[k]);
    // A line put back may end in blanks it had as it was read: the cursor
    // passing over it keeps them, as it did before the change.
    keep_as_read(records[k]);
  }
  line_count = static_cast<std::uint16_t>(total);
  redraw_all = true;
  return 1;
}

}  // namespace bom
