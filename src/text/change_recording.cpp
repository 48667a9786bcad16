#include "text/change_recording.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/change_log.h"
#include "text/cursor_motion.h"
#include "text/cursor_state.h"
#include "text/line_pairs.h"
#include "text/line_record.h"
#include "text/text.h"
#include "text/work_areas.h"

namespace bom {

static_assert(WORK_AREAS == 3, "one change log per work area");

namespace {

ChangePlace place_of(const Text& text, int area) {
  if (area == text.cur_area) return {text.store.cur_line, text.cursor, text.block};
  const WorkArea& record = text.work_areas[static_cast<std::size_t>(area)];
  return {record.cur_line, record.cursor, record.block};
}

std::string_view stored_text(const std::uint8_t* record) {
  return {reinterpret_cast<const char*>(record_text(record)), record_length(record)};
}

// The active area's line i as the store would hold it: the current line as
// storing the edit line would leave it.
std::string_view active_line(const LineStore& store, std::uint16_t i) {
  const std::uint8_t* record = store.line_record(i);
  if (i != store.cur_line) return stored_text(record);
  const EditLine& edit = store.edit_line;
  const bool untouched = edit.text == store.saved_line.text && edit.kind == store.saved_line.kind;
  if (untouched || store.edit_line_kept_as_read() || first_broken_column(edit) != 0) return stored_text(record);
  return text_to_store(edit);
}

template <typename Visit>
auto with_area_lines(const Text& text, int area, Visit visit) {
  if (area == text.cur_area) {
    const LineStore& store = text.store;
    return visit(store.line_count, [&store](std::uint16_t i) { return active_line(store, i); });
  }
  const WorkArea& record = text.work_areas[static_cast<std::size_t>(area)];
  return visit(record.line_count, [&record](std::uint16_t i) { return stored_text(record.line_table.get(i)); });
}

// Records area's changes since the last look; true when there were any.
bool record_area(Text& text, int area, bool extend) {
  ChangeLog& log = text.changes.areas[static_cast<std::size_t>(area)];
  ChangePlace& last = text.changes.last_place[static_cast<std::size_t>(area)];
  const ChangePlace now = place_of(text, area);
  std::vector<LineChange> changes = with_area_lines(
      text, area, [&](std::uint16_t count, auto line_at) { return log.compare(count, line_at, last, now); });
  last = now;
  if (changes.empty()) return false;
  log.add_step(changes, extend);
  if (text.changes.listener != nullptr) {
    for (const LineChange& change : changes) text.changes.listener->change_recorded(area, change);
  }
  return true;
}

void tell(Text& text, const std::vector<LineChange>& changes) {
  if (text.changes.listener == nullptr) return;
  for (const LineChange& change : changes) text.changes.listener->change_recorded(text.cur_area, change);
}

// The cursor and block as a change found them; the view too, where it
// still fits the window (its size may have changed since).
void restore_place(Text& text, ScreenGeometry& geo_part, const ChangePlace& place) {
  LineStore& store = text.store;
  text.block = place.block;
  const std::uint16_t line = std::min<std::uint16_t>(std::max<std::uint16_t>(place.cur_line, 1), store.line_count);
  store.cur_line = line;
  store.load_edit_line();
  const CursorState& c = place.cursor;
  const ScreenGeometry& geo = geo_part;
  const bool fits = c.cursor_y >= geo.win_top && c.cursor_y <= geo.win_bottom && c.cursor_x >= geo.win_left &&
                    c.cursor_x <= geo.win_right && c.view_top + (c.cursor_y - geo.win_top) == line;
  if (fits) {
    text.cursor.view_top = c.view_top;
    text.cursor.view_col = c.view_col;
    text.cursor.cursor_x = c.cursor_x;
    text.cursor.cursor_y = c.cursor_y;
    set_cursor_char_x(text, geo_part);
  } else {
    place_cursor(text, geo_part, c.column(), line);
  }
  text.redraw_all = true;
}

// Applies the step's changes to the store, backwards (undo) or forwards;
// on a failure the ones made are taken back, so the store is as it was.
bool apply_step(LineStore& store, const ChangeLog::Step& step, bool forwards) {
  const std::size_t n = step.changes.size();
  for (std::size_t k = 0; k < n; ++k) {
    const LineChange& change = step.changes[forwards ? k : n - 1 - k];
    if (apply_to_store(store, change, forwards) == 1) continue;
    // What was made is taken back; were even that to fail, the next look
    // at the lines records whatever differs, so nothing goes unrecorded.
    for (std::size_t j = k; j-- > 0;) apply_to_store(store, step.changes[forwards ? j : n - 1 - j], !forwards);
    return false;
  }
  return true;
}

UndoResult walk(Text& text, ScreenGeometry& geo, bool back) {
  const int area = text.cur_area;
  ChangeLog& log = text.changes.areas[static_cast<std::size_t>(area)];
  // Typing the key itself finished (a syllable) belongs to the run before it.
  record_area(text, area, log.step_open());
  log.close_step();
  const ChangeLog::Step* step = back ? log.undo_step() : log.redo_step();
  if (step == nullptr) return UndoResult::kNothing;
  if (text.store.store_edit_line() != 1) return UndoResult::kLineBroken;
  if (!apply_step(text.store, *step, !back)) {
    text.store.load_edit_line();
    return UndoResult::kNoRoom;
  }
  const ChangePlace place = back ? step->changes.front().before : step->changes.back().after;
  const std::vector<LineChange> told = back ? log.undone() : log.redone();
  restore_place(text, geo, place);
  text.changes.last_place[static_cast<std::size_t>(area)] = place_of(text, area);
  text.doc.modified = log.at_saved() ? 0 : 1;
  tell(text, told);
  return UndoResult::kDone;
}

}  // namespace

void begin_command(Text& text) {
  for (int i = 0; i < WORK_AREAS; ++i) text.changes.last_place[static_cast<std::size_t>(i)] = place_of(text, i);
}

void record_changes(Text& text, CommandKind kind) {
  for (int i = 0; i < WORK_AREAS; ++i) {
    ChangeLog& log = text.changes.areas[static_cast<std::size_t>(i)];
    const bool active = i == text.cur_area;
    // Typing and cursor keys never reach another area: its lines need no look.
    if (!active && kind != CommandKind::kCommand) continue;
    const std::uint16_t step_line = text.changes.last_place[static_cast<std::size_t>(i)].cur_line;
    const bool typing = active && kind == CommandKind::kTyping;
    // A typing key that changed no byte (a syllable finished by the key
    // after it) still moves where the run leaves the cursor.
    if (!record_area(text, i, typing) && typing && log.step_open()) log.set_step_after(place_of(text, i));
    // A run of typing ends at any other command, and at a move off its line.
    const bool moved_off = kind == CommandKind::kCursorMove && text.store.cur_line != step_line;
    if (!active || kind == CommandKind::kCommand || moved_off) log.close_step();
  }
}

void restart_change_log(Text& text) { restart_change_log(text, text.cur_area); }

void restart_change_log(Text& text, int area) {
  std::vector<std::string> lines = with_area_lines(text, area, [](std::uint16_t count, auto line_at) {
    std::vector<std::string> all;
    all.reserve(count);
    for (std::uint16_t i = 1; i <= count; ++i) all.emplace_back(line_at(i));
    return all;
  });
  text.changes.areas[static_cast<std::size_t>(area)].restart(std::move(lines));
  text.changes.last_place[static_cast<std::size_t>(area)] = place_of(text, area);
  if (text.changes.listener != nullptr) text.changes.listener->log_restarted(area);
}

void note_text_not_saved(Text& text) { text.changes.areas[static_cast<std::size_t>(text.cur_area)].forget_saved(); }

void note_document_saved(Text& text) {
  const int area = text.cur_area;
  record_area(text, area, false);
  text.changes.areas[static_cast<std::size_t>(area)].mark_saved();
  if (text.changes.listener != nullptr) text.changes.listener->document_saved(area);
}

unsigned change_log_mismatch(const Text& text, int area) {
  const std::vector<std::string>& mirror = text.changes.areas[static_cast<std::size_t>(area)].mirror();
  return with_area_lines(text, area, [&mirror](std::uint16_t count, auto line_at) -> unsigned {
    for (std::uint16_t i = 1; i <= count; ++i) {
      if (i > mirror.size() || std::string_view(mirror[i - 1u]) != std::string_view(line_at(i))) return i;
    }
    return count == mirror.size() ? 0u : count + 1u;
  });
}

UndoResult undo_change(Text& text, ScreenGeometry& geo) { return walk(text, geo, true); }
UndoResult redo_change(Text& text, ScreenGeometry& geo) { return walk(text, geo, false); }

}  // namespace bom
