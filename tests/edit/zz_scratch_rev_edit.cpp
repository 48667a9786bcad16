/*
 * Runs random editing, movement and block marking commands on a small document and checks the
 * editor's state after every step. Each round loads the same five lines again and derives the
 * window size and settings from the round number; the state then carries over from step to step.
 * Broken pairs, a cursor outside the window or marks out of range fail the test. A cursor
 * character cut by the right edge is only counted per command and printed at the end.
 */
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "edit/block_marking.h"
#include "edit/cursor_commands.h"
#include "edit/cursor_motion.h"
#include "edit/deleting.h"
#include "edit/line_breaks.h"
#include "edit/line_editing.h"
#include "edit/line_restore.h"
#include "edit/scrolling.h"
#include "edit/typing.h"
#include "edit/word_motion.h"
#include "edit/word_wrap.h"
#include "edit/line_access.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using ScratchFuzz = EditTest;

TEST_F(ScratchFuzz, Scratch) {
  const std::string H = johab("한"_j), V = "\xD4\xB3";
  // The seed differs from run to run, so the round and step in a failure message belong to that
  // run's sequence alone.
  std::mt19937 rng(std::random_device{}());
  std::map<std::string, int> cuts;
  for (int round = 0; round < 3000; ++round) {
    doc({"abc " + H + H + " def", V + "xy" + H + V + "zz", "", "   " + H + "q(r)", std::string(250, 'a') + H});
    // Widths run from 5 to 13 and heights from 3 to 6. The settings below come from the low four
    // bits of the round number, with the length limit held at 0 while line protection is on: round
    // 6 has bit 2 set but gets no limit.
    window_width(5 + round % 9);
    window_height(3 + round % 4);
    ed.settings().insert_mode = round % 2;
    ed.settings().line_protect = (round / 2) % 2;
    ed.settings().length_limit = ed.settings().line_protect ? 0 : (round / 4) % 2;
    ed.settings().auto_indent = (round / 8) % 2;
    ed.settings().left_margin = 1 + round % 5;
    ed.settings().right_margin = 20 + round % 30;
    bool was_cut = false;
    for (int step = 0; step < 200; ++step) {
      int op = rng() % 30;
      std::string what = std::to_string(op);
      switch (op) {
        case 0: type("x"); break;
        case 1: type(" "); break;
        case 2: type_syllable(H); break;
        case 3: delete_char(ed); break;
        case 4: delete_left(ed); break;
        case 5: delete_word(ed); break;
        case 6: delete_to_eol(ed); break;
        // The cap keeps the document small, since every line is measured again after each step.
        case 7: if (ed.store.line_count < 100) new_line(ed); break;
        case 8: follow_upper_line(ed); break;
        case 9: char_left(ed); break;
        case 10: char_right(ed); break;
        case 11: line_up(ed); break;
        case 12: line_down(ed); break;
        case 13: word_left(ed); break;
        case 14: word_right(ed); break;
        case 15: page_up(ed); break;
        case 16: page_down(ed); break;
        case 17: scroll_up(ed); break;
        case 18: scroll_down(ed); break;
        case 19: restore_line(ed); break;
        case 20: line_end(ed); break;
        case 21: window_bottom(ed); break;
        // The pair is written only if two columns could be opened for it. The comma expression
        // gives && a value on its right side whatever put_pair returns.
        case 22: ed.hangul.hangul_code = code_of(V); if (ed.settings().insert_mode) open_columns(ed, col(), 2) && (put_pair(ed, col(), code_of(V)), 1); break;
        // An end that falls on a second byte steps back to its lead byte, so the mark is valid
        // when set and later commands must keep it so. The end may lie before the start or past
        // the end of the text.
        case 23: { ed.block.block_kind = BLOCK_CHAR; ed.block.block_start_line = ed.store.cur_line; ed.block.block_start_col = u16(col()); ed.block.block_end_line = ed.store.cur_line; int e = 1 + rng() % 254; if (kind_at(ed.store.edit_line, e) == kSecondByte) --e; ed.block.block_end_col = u16(e); ed.block.block_shown = 1; break; }
        case 24: at(1 + rng() % 254, 1 + rng() % ed.store.line_count); break;
        case 25: doc_end(ed); break;
        case 26: enter_literal_byte(ed, static_cast<std::uint8_t>(1 + rng() % 127)); break;
        case 27: expand_tabs(ed); break;
        case 28: type("\t"); break;
        // The round number decides only the starting mode, as this switches it in the middle of a
        // round.
        case 29: ed.settings().insert_mode ^= 1; break;
      }
      const auto& cur = ed.cursor;
      ASSERT_TRUE(pairs_whole()) << round << " " << step << " op " << what;
      ASSERT_NE(kind_at(ed.store.edit_line, col()), kSecondByte) << round << " " << step << " op " << what;
      ASSERT_EQ(cur.cursor_y, ed.store.cur_line - cur.view_top + ed.geo.win_top) << round << " " << step << " op " << what;
      ASSERT_GE(cur.cursor_y, ed.geo.win_top);
      ASSERT_LE(cur.cursor_y, ed.geo.win_bottom);
      ASSERT_GE(cur.cursor_x, ed.geo.win_left);
      ASSERT_LE(cur.cursor_x, ed.geo.win_right) << round << " " << step << " op " << what;
      ASSERT_GE(col(), cur.view_col);
      // A pair takes two columns, so its second one decides whether it fits. With view column 3
      // and width 10 the last visible column is 12, and a pair starting there ends in 13 and is
      // cut.
      const int end = kind_at(ed.store.edit_line, col()) == kLeadByte ? col() + 1 : col();
      const bool is_cut = end > cur.view_col + ed.geo.win_width - 1;
      // Only the step from whole to cut counts, so the command that caused it is charged once,
      // however long the cut lasts.
      if (is_cut && !was_cut) cuts[what]++;
      if (is_cut && !was_cut && op == 0) printf("op0 round %d step %d ins %d prot %d lim %d col %d view %d width %d line %d text [%s]\n", round, step, (int)ed.settings().insert_mode, (int)ed.settings().line_protect, (int)ed.settings().length_limit, col(), cur.view_col, ed.geo.win_width, line(), cur_text().c_str());
      was_cut = is_cut;
      ASSERT_LE(ed.store.cur_line, ed.store.line_count);
      ASSERT_LE(ed.block.block_start_col, 254) << round << " " << step << " op " << what;
      ASSERT_LE(ed.block.block_end_col, 254) << round << " " << step << " op " << what;
      // Commands that join or break lines change more than the current one, so the limit of 254 is
      // checked on all of them.
      for (std::uint16_t i = 1; i <= ed.store.line_count; ++i) {
        ASSERT_LE(ed.store.line_text(i).size(), 254u);
      }
      // Byte kinds are read from the current line's buffer, so a mark is checked only while it is
      // on that line; column 0 is skipped.
      if (ed.block.block_kind == BLOCK_CHAR && ed.block.block_start_line == ed.store.cur_line && ed.block.block_start_col) {
        EXPECT_NE(kind_at(ed.store.edit_line, ed.block.block_start_col), kSecondByte) << round << " " << step << " op " << what << " start on second";
      }
      if (ed.block.block_kind == BLOCK_CHAR && ed.block.block_end_line == ed.store.cur_line && ed.block.block_end_col) {
        EXPECT_NE(kind_at(ed.store.edit_line, ed.block.block_end_col), kSecondByte) << round << " " << step << " op " << what << " end on second";
      }
      // The EXPECT checks above do not end the test by themselves; this stops at the first bad
      // step instead of reporting it again in later ones.
      if (HasFailure()) return;
    }
  }
  // The keys are strings, so the counts print in text order, with 10 before 2.
  for (auto& [k, v] : cuts) printf("cut after op %s: %d\n", k.c_str(), v);
}

}  // namespace
}  // namespace bom::test
