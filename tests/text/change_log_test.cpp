// The change log on its own: what a look at the lines finds, undo and redo
// on the store with all-or-nothing records, the typing fold, the budget and
// the saved mark.
#include "text/change_log.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace bom {
namespace {

using Lines = std::vector<std::string>;

std::vector<LineChange> look(ChangeLog& log, const Lines& now) {
  const auto line_at = [&now](std::uint16_t i) { return std::string_view(now[i - 1u]); };
  return log.compare(static_cast<std::uint16_t>(now.size()), line_at, ChangePlace{}, ChangePlace{});
}

struct Found {
  std::uint16_t first;
  Lines old_lines, new_lines;
};

struct CompareCase {
  const char* name;
  Lines before, after;
  std::vector<Found> found;
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

// The look finds the changed lines, no more, and the mirror follows; the
// store, given the new lines, goes back and forth by the changes.
TEST_P(CompareTest, FindsTheChangedLinesAndTheStoreGoesBackAndForth) {
  const CompareCase& p = GetParam();
  ChangeLog log;
  log.restart(p.before);
  std::vector<LineChange> changes = look(log, p.after);
  ASSERT_EQ(changes.size(), p.found.size());
  for (std::size_t k = 0; k < changes.size(); ++k) {
    EXPECT_EQ(changes[k].first_line, p.found[k].first) << k;
    EXPECT_EQ(changes[k].old_lines, p.found[k].old_lines) << k;
    EXPECT_EQ(changes[k].new_lines, p.found[k].new_lines) << k;
  }
  EXPECT_EQ(log.mirror(), p.after);
  if (changes.empty()) return;

  log.add_step(changes, false);
  StoreFixture f(p.after);
  ASSERT_NE(log.undo_step(), nullptr);
  const ChangeLog::Step step = *log.undo_step();
  for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) ASSERT_EQ(apply_to_store(f.store, *it, false), 1);
  EXPECT_EQ(f.lines(), p.before);
  log.undone();
  EXPECT_EQ(log.mirror(), p.before);
  for (const LineChange& change : step.changes) ASSERT_EQ(apply_forward(f.store, change), 1);
  EXPECT_EQ(f.lines(), p.after);
  log.redone();
  EXPECT_EQ(log.mirror(), p.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTest,
    testing::Values(
        CompareCase{"Nothing", {"a", "b"}, {"a", "b"}, {}},
        CompareCase{"OneLineRewritten", {"a", "b", "c"}, {"a", "B", "c"}, {{2, {"b"}, {"B"}}}},
        CompareCase{"LineAddedAtTheTop", {"a", "b"}, {"new", "a", "b"}, {{1, {}, {"new"}}}},
        CompareCase{"LineAddedAtTheEnd", {"a", "b"}, {"a", "b", "new"}, {{3, {}, {"new"}}}},
        CompareCase{"LineSplit", {"a", "bc", "d"}, {"a", "b", "c", "d"}, {{2, {"bc"}, {"b", "c"}}}},
        CompareCase{"LinesJoined", {"a", "b", "c", "d"}, {"a", "bc", "d"}, {{2, {"b", "c"}, {"bc"}}}},
        CompareCase{"LastLinesDeleted", {"a", "b", "c"}, {"a"}, {{2, {"b", "c"}, {}}}},
        CompareCase{"TwoLinesApartRewritten", {"a", "b", "c", "d", "e"}, {"A", "b", "c", "D", "e"},
                    {{1, {"a"}, {"A"}}, {4, {"d"}, {"D"}}}},
        CompareCase{"RepeatedLinesMoved", {"x", "x", "y", "x"}, {"x", "y", "x", "x"}, {{2, {"x", "y"}, {"y", "x"}}}},
        CompareCase{"TwoByteBytesAndBlanksKept", {"\x88\x61  "}, {"\x88\x61"}, {{1, {"\x88\x61  "}, {"\x88\x61"}}}}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

// Keys typed into one line, told one by one, fold into one change of the
// step: from the line before the first key to the line after the last.
TEST(ChangeLogTest, TypingOnOneLineFoldsIntoOneChange) {
  ChangeLog log;
  log.restart({"a", ""});
  for (const char* now : {"xa", "xya", "xyza"}) {
    std::vector<LineChange> changes = look(log, {now, ""});
    log.add_step(changes, true);
  }
  // A wrap adds a line after it: still the same change.
  std::vector<LineChange> wrap = look(log, {"xy", "za", ""});
  log.add_step(wrap, true);
  ASSERT_EQ(log.step_count(), 1u);
  ASSERT_EQ(log.undo_step()->changes.size(), 1u);
  const LineChange& change = log.undo_step()->changes[0];
  EXPECT_EQ(change.old_lines, Lines{"a"});
  EXPECT_EQ(change.new_lines, (Lines{"xy", "za"}));
  EXPECT_EQ(change.sequence, 4u) << "numbered as the newest told";
  // A closed step takes nothing more.
  log.close_step();
  std::vector<LineChange> later = look(log, {"xy", "zab", ""});
  log.add_step(later, true);
  EXPECT_EQ(log.step_count(), 2u);
}

// A new step after an undo drops the steps that were undone.
TEST(ChangeLogTest, ANewChangeAfterUndoDropsTheRedoSteps) {
  ChangeLog log;
  log.restart({"a"});
  for (const char* now : {"b", "c"}) {
    std::vector<LineChange> changes = look(log, {now});
    log.add_step(changes, false);
  }
  log.undone();
  ASSERT_NE(log.redo_step(), nullptr);
  std::vector<LineChange> changes = look(log, {"d"});
  log.add_step(changes, false);
  EXPECT_EQ(log.redo_step(), nullptr);
  EXPECT_EQ(log.step_count(), 2u);
  log.undone();
  EXPECT_EQ(log.mirror(), Lines{"b"});
}

// Over the budget the oldest steps go, the newest always stays; the count
// dropped is told once; a saved state whose step went is never reached again.
TEST(ChangeLogTest, TheBudgetDropsTheOldestSteps) {
  const std::string long_line(200, 'x');
  ChangeLog log(4000);
  log.restart({""});
  for (int k = 0; k < 20; ++k) {
    std::vector<LineChange> changes = look(log, {long_line + std::to_string(k)});
    log.add_step(changes, false);
    EXPECT_LE(log.bytes(), std::max<std::size_t>(log.budget(), log.undo_step()->bytes));
  }
  EXPECT_LT(log.step_count(), 20u);
  EXPECT_GE(log.step_count(), 2u);
  EXPECT_EQ(log.take_dropped(), 20u - log.step_count());
  EXPECT_EQ(log.take_dropped(), 0u);
  // Everything left can be undone, down to the oldest kept state.
  std::size_t undone = 0;
  while (log.undo_step() != nullptr) {
    log.undone();
    ++undone;
    EXPECT_FALSE(log.at_saved()) << "the loaded state's step was dropped";
  }
  EXPECT_EQ(undone, log.step_count());
  EXPECT_NE(log.mirror(), Lines{""});

  // One step larger than the whole budget is kept alone.
  ChangeLog small(100);
  small.restart({""});
  std::vector<LineChange> big = look(small, {long_line});
  small.add_step(big, false);
  EXPECT_EQ(small.step_count(), 1u);
}

// The saved mark: undo to it is at the saved state, past it or after a new
// change is not; after an undo past the save, redo comes back to it.
TEST(ChangeLogTest, TheSavedStateIsKnownWhereverUndoAndRedoGo) {
  ChangeLog log;
  log.restart({"a"});
  EXPECT_TRUE(log.at_saved());
  std::vector<LineChange> one = look(log, {"b"});
  log.add_step(one, false);
  EXPECT_FALSE(log.at_saved());
  log.mark_saved();
  EXPECT_TRUE(log.at_saved());
  EXPECT_EQ(log.saved_sequence(), log.last_sequence());
  log.undone();
  EXPECT_FALSE(log.at_saved());
  log.redone();
  EXPECT_TRUE(log.at_saved());
  // Typing after a save starts its own step, so undo stops at the save.
  std::vector<LineChange> two = look(log, {"bc"});
  log.add_step(two, true);
  EXPECT_EQ(log.step_count(), 2u);
  log.undone();
  EXPECT_TRUE(log.at_saved());
  // A change made where the undo stopped leaves the saved state behind for good.
  log.undone();
  std::vector<LineChange> other = look(log, {"z"});
  log.add_step(other, false);
  EXPECT_FALSE(log.at_saved());
  log.undone();
  EXPECT_TRUE(log.mirror() == Lines{"a"});
  EXPECT_FALSE(log.at_saved()) << "the loaded text was saved over";
}

// Undo and redo are told as the changes they make, numbered on.
TEST(ChangeLogTest, UndoAndRedoAreToldAsTheChangesTheyMake) {
  ChangeLog log;
  log.restart({"a", "b"});
  std::vector<LineChange> changes = look(log, {"a", "B", "c"});
  log.add_step(changes, false);
  const std::vector<LineChange> undo = log.undone();
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(undo[0].origin, ChangeOrigin::kUndo);
  EXPECT_EQ(undo[0].sequence, 2u);
  Lines replay = {"a", "B", "c"};
  ASSERT_TRUE(apply_to_lines(replay, undo[0], true));
  EXPECT_EQ(replay, (Lines{"a", "b"}));
  const std::vector<LineChange> redo = log.redone();
  ASSERT_EQ(redo.size(), 1u);
  EXPECT_EQ(redo[0].origin, ChangeOrigin::kRedo);
  EXPECT_EQ(redo[0].sequence, 3u);
  ASSERT_TRUE(apply_to_lines(replay, redo[0], true));
  EXPECT_EQ(replay, (Lines{"a", "B", "c"}));
  // A change that reaches past the lines is refused.
  Lines short_lines = {"a"};
  EXPECT_FALSE(apply_to_lines(short_lines, redo[0], true));
  EXPECT_EQ(short_lines, Lines{"a"});
}

// Lines put back need records; when the heap or the table cannot hold them
// all, nothing changes.
TEST(ChangeLogTest, ApplyingToTheStoreIsAllOrNothing) {
  LineChange change;
  change.first_line = 2;
  change.old_lines = {"b"};
  change.new_lines = Lines(12, std::string(200, 'n'));
  {
    StoreFixture f({"a", "b", "c"}, 20, 6100);
    f.services.exhausted_answer = 1;
    EXPECT_EQ(apply_forward(f.store, change), 0);
    EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
    EXPECT_GE(f.services.exhausted_calls, 1);
  }
  {
    StoreFixture f({"a", "b", "c"}, 5);
    EXPECT_EQ(apply_forward(f.store, change), 0);
    EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
    EXPECT_EQ(f.services.messages, Lines{std::string(TOO_MANY_LINES)});
  }
  {
    StoreFixture f({"a", "b", "c"});
    ASSERT_EQ(apply_forward(f.store, change), 1);
    EXPECT_EQ(f.store.line_count, 14);
    ASSERT_EQ(apply_to_store(f.store, change, false), 1);
    EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
  }
}

// A line put back with the blanks it was read with keeps them when the
// cursor passes over it, as the line as read did.
TEST(ChangeLogTest, ALinePutBackKeepsItsTrailingBlanksWhenTheCursorPasses) {
  StoreFixture f({"a", "x"});
  LineChange change;
  change.first_line = 2;
  change.old_lines = {"x"};
  change.new_lines = {"read  "};
  ASSERT_EQ(apply_forward(f.store, change), 1);
  f.store.cur_line = 2;
  f.store.load_edit_line();
  ASSERT_EQ(f.store.store_edit_line(), 1);
  EXPECT_EQ(f.lines(), (Lines{"a", "read  "}));
}

}  // namespace
}  // namespace bom
