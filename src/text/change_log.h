#pragma once
// The log of every change to the work areas' lines: what undo and redo walk
// and what a journal on disk follows.
//
// How the changes are found. A command may change lines in many ways (the
// line store's calls, whole table moves, records written in place), so no
// change is asked to report itself: each area's log keeps a copy of the
// area's lines in host memory (its mirror), and after every command
// (record_changes, change_recording.h) the lines as they stand are compared
// with it. What differs becomes LineChange records, and the mirror follows.
// A change can therefore never slip past the log, and the lines' own code
// stays as it is. The current line counts as the edit line would store it,
// so a key typed into the edit line is a change at once, not only when the
// line is stored.
//
// Using it:
//   - The main loop calls begin_command before each key's command and
//     record_changes after it (change_recording.h). Loading, new documents
//     and rescues that give an area new lines as a whole call
//     restart_change_log; a save calls note_document_saved.
//   - undo_change / redo_change apply the newest step backwards / the next
//     one forwards, with the cursor and block as they were.
//   - A ChangeListener set in ChangeLogs::listener is told of every change
//     in the order it happened to the document, undo and redo included (an
//     undo is told as the change it makes). Replaying the changes told since
//     the last document_saved (or log_restarted) onto the file's lines gives
//     the document as it stands: apply_forward does that for one change.
//   - sequence numbers (per area, from 1, never reused within a run) say
//     which changes are since the save: those above saved_sequence().
//
// The log lives in host memory, outside the virtual PC's far heap, so it
// never takes room from the documents; its undo steps are bounded by a
// budget in bytes, past which the oldest steps are dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text/block_state.h"
#include "text/cursor_state.h"

namespace bom {

class LineStore;

// Where an area's cursor and block stood.
struct ChangePlace {
  std::uint16_t cur_line = 1;
  CursorState cursor;
  BlockState block;
};

enum class ChangeOrigin : std::uint8_t {
  kEdit = 0,  // a command changed the lines
  kUndo = 1,  // undo put older lines back
  kRedo = 2,  // redo made a change again
};

// One change: lines first_line .. first_line + old_lines.size() - 1 held
// old_lines and now lines first_line .. first_line + new_lines.size() - 1
// hold new_lines (the rest of the document moved up or down with them).
// Lines are the bytes as stored (Johab), without length byte or NUL.
struct LineChange {
  std::uint64_t sequence = 0;
  ChangeOrigin origin = ChangeOrigin::kEdit;
  std::uint16_t first_line = 1;
  std::vector<std::string> old_lines;
  std::vector<std::string> new_lines;
  ChangePlace before;
  ChangePlace after;
};

// Told of each area's changes as they are recorded (the journal).
class ChangeListener {
 public:
  virtual ~ChangeListener() = default;
  // A change to area's lines (0..2), in the order of the document's history.
  virtual void change_recorded(int area, const LineChange& change) = 0;
  // The area was given new lines as a whole (a load, a new document, a
  // rescue taken in): the changes told before no longer apply to it.
  virtual void log_restarted(int area) = 0;
  // The area's document was written to its file as it stands now.
  virtual void document_saved(int area) = 0;
};

// The undo budget of one area, in bytes of host memory.
inline constexpr std::size_t UNDO_BUDGET_BYTES = std::size_t{8} << 20;

// One area's log: its mirror of the lines, and its undo steps. The steps
// before applied() are done, the rest undone (ready for redo).
class ChangeLog {
 public:
  // One undo step: the changes of one command, or of a run of typing.
  struct Step {
    std::vector<LineChange> changes;
    std::size_t bytes = 0;
  };

  explicit ChangeLog(std::size_t budget = UNDO_BUDGET_BYTES) : budget_(budget) {}

  // The lines as the log last saw them.
  const std::vector<std::string>& mirror() const { return mirror_; }
  // A fresh start from these lines: no steps, saved (the lines are a file's).
  void restart(std::vector<std::string> lines);

  // The changes from the mirror to the lines now (count of them, the text of
  // line i, 1-based), each a record with places before and after; the
  // mirror follows. Empty when nothing changed.
  template <typename LineAt>
  std::vector<LineChange> compare(std::uint16_t count, LineAt line_at, const ChangePlace& before,
                                  const ChangePlace& after);

  // Adds the changes as a new step, or to the open step when extend is set
  // and it is still open; numbers them. Drops redo steps past applied(),
  // then the oldest steps while over budget (the newest always stays).
  void add_step(std::vector<LineChange>& changes, bool extend);
  // The open step takes no more changes: the next add starts a new step.
  void close_step() { step_open_ = false; }
  // Where the open step leaves the cursor, when a key of its run moved it
  // without changing a line.
  void set_step_after(const ChangePlace& place) {
    if (step_open_ && applied_ != 0 && !steps_[applied_ - 1].changes.empty())
      steps_[applied_ - 1].changes.back().after = place;
  }
  bool step_open() const { return step_open_; }

  // The step undo would take back / redo would make again, or null.
  const Step* undo_step() const { return applied_ == 0 ? nullptr : &steps_[applied_ - 1]; }
  const Step* redo_step() const { return applied_ == steps_.size() ? nullptr : &steps_[applied_]; }
  // After the store applied the step: the counters and mirror follow, and
  // the changes as the document saw them (numbered, origin set) are returned.
  std::vector<LineChange> undone();
  std::vector<LineChange> redone();

  // The document as it stands is the file's.
  void mark_saved();
  // No state of the log is the file's (a rescue's text taken in place of
  // the document): undo never clears the modified flag.
  void forget_saved() { saved_at_ = kNotReachable; }
  // True when the document as it stands is the one last saved (or loaded).
  bool at_saved() const { return saved_at_ == applied_; }
  std::uint64_t saved_sequence() const { return saved_sequence_; }
  std::uint64_t last_sequence() const { return sequence_; }

  std::size_t applied() const { return applied_; }
  std::size_t step_count() const { return steps_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  void set_budget(std::size_t bytes) { budget_ = bytes; }
  // Steps dropped for the budget since the last call.
  std::size_t take_dropped() {
    std::size_t n = dropped_;
    dropped_ = 0;
    return n;
  }
  // The user is told of dropped steps once per document (until a restart).
  bool drop_told() const { return drop_told_; }
  void set_drop_told() { drop_told_ = true; }

 private:
  static constexpr std::size_t kNotReachable = static_cast<std::size_t>(-1);
  static std::size_t size_of(const LineChange& change);
  // The step's changes made on the mirror, forwards or backwards.
  void replay_on_mirror(const Step& step, bool forwards);
  void number(LineChange& change) { change.sequence = ++sequence_; }

  std::vector<std::string> mirror_;
  std::deque<Step> steps_;
  std::size_t applied_ = 0;
  std::size_t saved_at_ = 0;
  std::size_t bytes_ = 0;
  std::size_t budget_;
  std::size_t dropped_ = 0;
  bool step_open_ = false;
  bool drop_told_ = false;
  std::uint64_t sequence_ = 0;
  std::uint64_t saved_sequence_ = 0;
};

// The change made on the lines of a vector (the log's mirror, a journal's
// replay): forwards puts new_lines in old_lines' place, backwards the other
// way. False (nothing changed) when the lines do not reach that far.
bool apply_to_lines(std::vector<std::string>& lines, const LineChange& change, bool forwards);

// The same on the active area's store: records are made for the lines put
// in, and only when all could be made are the old ones freed. The cursor and
// block are the caller's. 0 (store unchanged) when the heap or the table
// cannot hold them.
int apply_to_store(LineStore& store, const LineChange& change, bool forwards);
inline int apply_forward(LineStore& store, const LineChange& change) { return apply_to_store(store, change, true); }

// The logs of the three work areas and who follows them.
// (One per work area: three.)
struct ChangeLogs {
  std::array<ChangeLog, 3> areas;
  ChangeListener* listener = nullptr;
  // Where each area's cursor and block stood when its last change was
  // recorded or the current command began.
  std::array<ChangePlace, 3> last_place;
  // Set while text is still arriving: the lines are looked at once it has
  // all come, so the logs may lag behind the lines meanwhile.
  bool look_deferred = false;
};

template <typename LineAt>
std::vector<LineChange> ChangeLog::compare(std::uint16_t count, LineAt line_at, const ChangePlace& before,
                                           const ChangePlace& after) {
  std::vector<LineChange> changes;
  const std::size_t old_count = mirror_.size();
  const std::size_t new_count = count;
  std::size_t head = 0;
  while (head < old_count && head < new_count &&
         std::string_view(mirror_[head]) == std::string_view(line_at(static_cast<std::uint16_t>(head + 1))))
    ++head;
  if (head == old_count && head == new_count) return changes;
  std::size_t tail = 0;
  while (tail < old_count - head && tail < new_count - head &&
         std::string_view(mirror_[old_count - 1 - tail]) ==
             std::string_view(line_at(static_cast<std::uint16_t>(new_count - tail))))
    ++tail;
  auto add = [&](std::size_t first, std::size_t old_n, std::size_t new_n) {
    LineChange change;
    change.first_line = static_cast<std::uint16_t>(first + 1);
    change.old_lines.assign(mirror_.begin() + static_cast<std::ptrdiff_t>(first),
                            mirror_.begin() + static_cast<std::ptrdiff_t>(first + old_n));
    for (std::size_t i = 0; i < new_n; ++i)
      change.new_lines.emplace_back(line_at(static_cast<std::uint16_t>(first + i + 1)));
    change.before = before;
    change.after = after;
    changes.push_back(std::move(change));
  };
  if (old_count == new_count) {
    // Lines changed in place (a replace through the document): one change
    // per run of changed lines, not one over all the lines between them.
    std::size_t i = head;
    const std::size_t end = old_count - tail;
    while (i < end) {
      std::size_t run = i;
      while (run < end && std::string_view(mirror_[run]) != std::string_view(line_at(static_cast<std::uint16_t>(run + 1))))
        ++run;
      if (run > i) add(i, run - i, run - i);
      while (run < end && std::string_view(mirror_[run]) == std::string_view(line_at(static_cast<std::uint16_t>(run + 1))))
        ++run;
      i = run;
    }
  } else {
    add(head, old_count - head - tail, new_count - head - tail);
  }
  // The later changes first, so that each one's line numbers stay right.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) apply_to_lines(mirror_, *it, true);
  return changes;
}

}  // namespace bom
