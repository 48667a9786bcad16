#include "text/change_recording.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/change_log.h"
#include "text/cursor_motion.h"
#include "text/line_pairs.h"
#include "text/line_record.h"
#include "text/text_context.h"
#include "text/work_areas.h"

namespace bom {

static_assert(WORK_AREAS == 3, "one change log per work area");

namespace {

ChangePlace place_of(const TextContext& ed, int area) {
  if (area == ed.cur_area) return {ed.store.cur_line, ed.cursor, ed.block};
  const WorkArea& record = ed.work_areas[static_cast<std::size_t>(area)];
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
auto with_area_lines(const TextContext& ed, int area, Visit visit) {
  if (area == ed.cur_area) {
    const LineStore& store = ed.store;
    return visit(store.line_count, [&store](std::uint16_t i) { return active_line(store, i); });
  }
  const WorkArea& record = ed.work_areas[static_cast<std::size_t>(area)];
  return visit(record.line_count, [&record](std::uint16_t i) { return stored_text(record.line_table.get(i)); });
}

// Records area's changes since the last look; true when there were any.
bool record_area(TextContext& ed, int area, bool extend) {
  ChangeLog& log = ed.changes.areas[static_cast<std::size_t>(area)];
  ChangePlace& last = ed.changes.last_place[static_cast<std::size_t>(area)];
  const ChangePlace now = place_of(ed, area);
  std::vector<LineChange> changes = with_area_lines(
      ed, area, [&](std::uint16_t count, auto line_at) { return log.compare(count, line_at, last, now); });
  last = now;
  if (changes.empty()) return false;
  log.add_step(changes, extend);
  if (ed.changes.listener != nullptr) {
    for (const LineChange& change : changes) ed.changes.listener->change_recorded(area, change);
  }
  return true;
}

void tell(TextContext& ed, const std::vector<LineChange>& changes) {
  if (ed.changes.listener == nullptr) return;
  for (const LineChange& change : changes) ed.changes.listener->change_recorded(ed.cur_area, change);
}

// The cursor and block as a change found them; the view too, where it
// still fits the window (its size may have changed since).
void restore_place(TextContext& ed, const ChangePlace& place) {
  LineStore& store = ed.store;
  ed.block = place.block;
  const std::uint16_t line = std::min<std::uint16_t>(std::max<std::uint16_t>(place.cur_line, 1), store.line_count);
  store.cur_line = line;
  store.load_edit_line();
  const CursorState& c = place.cursor;
  const ScreenGeometry& geo = ed.geo;
  const bool fits = c.cursor_y >= geo.win_top && c.cursor_y <= geo.win_bottom && c.cursor_x >= geo.win_left &&
                    c.cursor_x <= geo.win_right && c.view_top + (c.cursor_y - geo.win_top) == line;
  if (fits) {
    ed.cursor.view_top = c.view_top;
    ed.cursor.view_col = c.view_col;
    ed.cursor.cursor_x = c.cursor_x;
    ed.cursor.cursor_y = c.cursor_y;
    set_cursor_char_x(ed);
  } else {
    place_cursor(ed, c.column(), line);
  }
  ed.redraw_all = true;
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

UndoResult walk(TextContext& ed, bool back) {
  const int area = ed.cur_area;
  ChangeLog& log = ed.changes.areas[static_cast<std::size_t>(area)];
  // Typing the key itself finished (a syllable) belongs to the run before it.
  record_area(ed, area, log.step_open());
  log.close_step();
  const ChangeLog::Step* step = back ? log.undo_step() : log.redo_step();
  if (step == nullptr) return UndoResult::kNothing;
  if (ed.store.store_edit_line() != 1) return UndoResult::kLineBroken;
  if (!apply_step(ed.store, *step, !back)) {
    ed.store.load_edit_line();
    return UndoResult::kNoRoom;
  }
  const ChangePlace place = back ? step->changes.front().before : step->changes.back().after;
  const std::vector<LineChange> told = back ? log.undone() : log.redone();
  restore_place(ed, place);
  ed.changes.last_place[static_cast<std::size_t>(area)] = place_of(ed, area);
  ed.doc.modified = log.at_saved() ? 0 : 1;
  tell(ed, told);
  return UndoResult::kDone;
}

}  // namespace

void begin_command(TextContext& ed) {
  for (int i = 0; i < WORK_AREAS; ++i) ed.changes.last_place[static_cast<std::size_t>(i)] = place_of(ed, i);
}

void record_changes(TextContext& ed, CommandKind kind) {
  for (int i = 0; i < WORK_AREAS; ++i) {
    ChangeLog& log = ed.changes.areas[static_cast<std::size_t>(i)];
    const bool active = i == ed.cur_area;
    // Typing and cursor keys never reach another area: its lines need no look.
    if (!active && kind != CommandKind::kCommand) continue;
    const std::uint16_t step_line = ed.changes.last_place[static_cast<std::size_t>(i)].cur_line;
    const bool typing = active && kind == CommandKind::kTyping;
    // A typing key that changed no byte (a syllable finished by the key
    // after it) still moves where the run leaves the cursor.
    if (!record_area(ed, i, typing) && typing && log.step_open()) log.set_step_after(place_of(ed, i));
    // A run of typing ends at any other command, and at a move off its line.
    const bool moved_off = kind == CommandKind::kCursorMove && ed.store.cur_line != step_line;
    if (!active || kind == CommandKind::kCommand || moved_off) log.close_step();
  }
}

void restart_change_log(TextContext& ed) { restart_change_log(ed, ed.cur_area); }

void restart_change_log(TextContext& ed, int area) {
  std::vector<std::string> lines = with_area_lines(ed, area, [](std::uint16_t count, auto line_at) {
    std::vector<std::string> all;
    all.reserve(count);
    for (std::uint16_t i = 1; i <= count; ++i) all.emplace_back(line_at(i));
    return all;
  });
  ed.changes.areas[static_cast<std::size_t>(area)].restart(std::move(lines));
  ed.changes.last_place[static_cast<std::size_t>(area)] = place_of(ed, area);
  if (ed.changes.listener != nullptr) ed.changes.listener->log_restarted(area);
}

void note_text_not_saved(TextContext& ed) { ed.changes.areas[static_cast<std::size_t>(ed.cur_area)].forget_saved(); }

void note_document_saved(TextContext& ed) {
  const int area = ed.cur_area;
  record_area(ed, area, false);
  ed.changes.areas[static_cast<std::size_t>(area)].mark_saved();
  if (ed.changes.listener != nullptr) ed.changes.listener->document_saved(area);
}

unsigned change_log_mismatch(const TextContext& ed, int area) {
  const std::vector<std::string>& mirror = ed.changes.areas[static_cast<std::size_t>(area)].mirror();
  return with_area_lines(ed, area, [&mirror](std::uint16_t count, auto line_at) -> unsigned {
    for (std::uint16_t i = 1; i <= count; ++i) {
      if (i > mirror.size() || std::string_view(mirror[i - 1u]) != std::string_view(line_at(i))) return i;
    }
    return count == mirror.size() ? 0u : count + 1u;
  });
}

UndoResult undo_change(TextContext& ed) { return walk(ed, true); }
UndoResult redo_change(TextContext& ed) { return walk(ed, false); }

}  // namespace bom
