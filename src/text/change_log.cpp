/*
 * Keeps the undo history as a queue of steps split by applied_: steps before it are done, later
 * ones await redo. Edits arrive through add_step after the mirror has already taken them, while
 * undone and redone move the mirror themselves. saved_at_ is the value of applied_ that matches
 * the file, so it must shift or become unreachable whenever steps are dropped.
 */
#include "text/change_log.h"

#include <utility>

#include "text/line_store.h"

namespace bom {

namespace {

// The host memory a line of a record takes beyond its bytes (a string's own size).
constexpr std::size_t LINE_OVERHEAD = sizeof(std::string);

// Sequence and origin are left at their defaults; undone fills them in.
LineChange reversed(const LineChange& change) {
  LineChange back;
  back.first_line = change.first_line;
  back.old_lines = change.new_lines;
  back.new_lines = change.old_lines;
  back.before = change.after;
  back.after = change.before;
  return back;
}

// Change b, made after a, folded into a when b only rewrites lines a made:
// then one change from a's old lines to b's result says both.
bool fold_into(LineChange& a, const LineChange& b) {
  const std::size_t a_first = a.first_line;
  const std::size_t b_first = b.first_line;
  if (b_first < a_first || b_first + b.old_lines.size() > a_first + a.new_lines.size()) return false;
  const auto at = a.new_lines.begin() + static_cast<std::ptrdiff_t>(b_first - a_first);
  for (std::size_t i = 0; i < b.old_lines.size(); ++i) {
    if (at[static_cast<std::ptrdiff_t>(i)] != b.old_lines[i]) return false;
  }
  const auto first = a.new_lines.erase(at, at + static_cast<std::ptrdiff_t>(b.old_lines.size()));
  a.new_lines.insert(first, b.new_lines.begin(), b.new_lines.end());
  a.after = b.after;
  a.sequence = b.sequence;
  return true;
}

}  // namespace

std::size_t ChangeLog::size_of(const LineChange& change) {
  std::size_t n = sizeof(LineChange);
  for (const std::string& line : change.old_lines) n += line.size() + LINE_OVERHEAD;
  for (const std::string& line : change.new_lines) n += line.size() + LINE_OVERHEAD;
  return n;
}

void ChangeLog::restart(std::vector<std::string> lines) {
  mirror_ = std::move(lines);
  steps_.clear();
  applied_ = 0;
  saved_at_ = 0;
  bytes_ = 0;
  dropped_ = 0;
  step_open_ = false;
  drop_told_ = false;
  // Numbering runs on across a restart, so only the saved mark moves up to it.
  saved_sequence_ = sequence_;
}

void ChangeLog::add_step(std::vector<LineChange>& changes, bool extend) {
  if (changes.empty()) return;
  // Numbered in the caller's own vector, so the caller sees the numbers as well.
  for (LineChange& change : changes) number(change);
  // The open step is the newest done one; it grows only while nothing was
  // undone or saved since it began.
  const bool grow = extend && step_open_ && applied_ == steps_.size() && applied_ != 0 && saved_at_ != applied_;
  if (!grow) {
    while (steps_.size() > applied_) {
      bytes_ -= steps_.back().bytes;
      steps_.pop_back();
    }
    // With a save at 4 and undo back to 2, a new edit discards steps 3 and 4, and no undo or redo
    // can reach the saved text again.
    if (saved_at_ != kNotReachable && saved_at_ > applied_) saved_at_ = kNotReachable;
    steps_.emplace_back();
    ++applied_;
  }
  Step& step = steps_.back();
  // Taken off before folding, which can change the size of the step, and added back once
  // recounted.
  bytes_ -= step.bytes;
  for (const LineChange& change : changes) {
    if (step.changes.empty() || !fold_into(step.changes.back(), change)) step.changes.push_back(change);
  }
  step.bytes = 0;
  for (const LineChange& change : step.changes) step.bytes += size_of(change);
  bytes_ += step.bytes;
  step_open_ = true;
  while (bytes_ > budget_ && steps_.size() > 1) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --applied_;
    ++dropped_;
    // Dropping the oldest step moves every position down by one, so a save at 3 becomes 2. A save
    // at 0 was the state before that step and is lost with it.
    if (saved_at_ != kNotReachable) saved_at_ = saved_at_ == 0 ? kNotReachable : saved_at_ - 1;
  }
}

void ChangeLog::replay_on_mirror(const Step& step, bool forwards) {
  if (forwards) {
    for (const LineChange& change : step.changes) apply_to_lines(mirror_, change, true);
  } else {
    // Last change first: each one's line numbers hold only while the changes before it are in
    // place.
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) apply_to_lines(mirror_, *it, false);
  }
}

std::vector<LineChange> ChangeLog::undone() {
  std::vector<LineChange> told;
  if (applied_ == 0) return told;
  // The step stays in the queue for redo; only the boundary moves.
  const Step& step = steps_[--applied_];
  replay_on_mirror(step, false);
  for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) {
    told.push_back(reversed(*it));
    told.back().origin = ChangeOrigin::kUndo;
    number(told.back());
  }
  step_open_ = false;
  return told;
}

std::vector<LineChange> ChangeLog::redone() {
  std::vector<LineChange> told;
  if (applied_ == steps_.size()) return told;
  const Step& step = steps_[applied_++];
  replay_on_mirror(step, true);
  for (const LineChange& change : step.changes) {
    told.push_back(change);
    told.back().origin = ChangeOrigin::kRedo;
    // The copy gets a fresh number, while the step keeps its old one.
    number(told.back());
  }
  step_open_ = false;
  return told;
}

void ChangeLog::mark_saved() {
  saved_at_ = applied_;
  saved_sequence_ = sequence_;
  // Typing after a save must begin a new step, or undo would skip over the saved state.
  step_open_ = false;
}

bool apply_to_lines(std::vector<std::string>& lines, const LineChange& change, bool forwards) {
  const std::vector<std::string>& out = forwards ? change.old_lines : change.new_lines;
  const std::vector<std::string>& in = forwards ? change.new_lines : change.old_lines;
  if (change.first_line == 0) return false;
  const std::size_t first = change.first_line - 1u;
  if (first + out.size() > lines.size()) return false;
  const auto at = lines.begin() + static_cast<std::ptrdiff_t>(first);
  // Erasing invalidates the old iterator, so the insertion uses the returned one.
  const auto next = lines.erase(at, at + static_cast<std::ptrdiff_t>(out.size()));
  lines.insert(next, in.begin(), in.end());
  return true;
}

int apply_to_store(LineStore& store, const LineChange& change, bool forwards) {
  const std::vector<std::string>& out = forwards ? change.old_lines : change.new_lines;
  const std::vector<std::string>& in = forwards ? change.new_lines : change.old_lines;
  if (change.first_line == 0) return 0;
  // These views point into the change's own strings, which must outlive the call.
  std::vector<std::string_view> texts(in.begin(), in.end());
  return store.replace_lines(change.first_line, static_cast<std::uint16_t>(out.size()), texts);
}

}  // namespace bom
