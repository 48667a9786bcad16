// The menu bar, the status line and the mode toggles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "screen_fixture.h"
#include "ui/status_line.h"

namespace bom::test {
namespace {

class StatusLine : public ScreenFixture {
 protected:
  std::string status_row() { return text_row(29); }
  void set_name(const char* name) {
    // strncpy pads with zeros, so a shorter name wipes out the longer one before it. The last byte
    // is not written and has to be zero already.
    std::strncpy(ed->text.doc.doc_name.data(), name, ed->text.doc.doc_name.size() - 1);
  }
};

TEST_F(StatusLine, MenuBarAndTheLinesAroundTheDocument) {
  // Any cell that still holds X afterwards was not drawn on.
  fill_screen('X');
  draw_menu_bar(ed->screen);
  EXPECT_EQ(text_row(0),
            "  F)문서  C)실행  O)선택  Y)마당  B)블럭  I)삽입  E)입력  H)찾기  P)특수  봄..");
  // The menu text takes columns 0 to 77: nine entries of 8 columns and a last one of 6. The two
  // cells after it are checked by kind because text_row drops trailing blanks and could not tell
  // them from missing ones.
  EXPECT_EQ(cell(78, 0).kind, BOM_MEM_CELL_BLANK);
  EXPECT_EQ(cell(79, 0).kind, BOM_MEM_CELL_BLANK);
  for (int x = 0; x <= 79; ++x) {
    EXPECT_EQ(cell(x, 1).code, 0x89) << x;
    EXPECT_EQ(cell(x, 28).code, 0x8A) << x;
    EXPECT_TRUE(reversed(x, 1) && reversed(x, 28)) << x;
    EXPECT_FALSE(reversed(x, 0)) << x;
  }
  // Reverse video must be off again after the two rules, or whatever is drawn next would come out
  // reversed.
  EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
  // Row 2 is the first document row and must be left alone.
  EXPECT_EQ(cells(2), std::string(80, 'X'));
}

TEST_F(StatusLine, FieldsAndNumbers) {
  fill_screen('X');
  Settings& s = ed->settings();
  s.insert_mode = 1;
  s.auto_indent = 0;
  s.line_protect = 0;
  s.length_limit = 1;
  ed->input.keyboard.hangul_mode = 1;
  ed->text.doc.modified = 1;
  set_name("C:\\DOCS\\LETTER.TXT");
  ed->text.cur_area = 1;
  ed->text.store.cur_line = 12;
  ed->text.store.line_count = 345;
  // The column shown is view_col + cursor_x - 1, here 3 + 5 - 1 = 7.
  ed->text.cursor.view_col = 3;
  ed->text.cursor.cursor_x = 5;
  draw_status(ed->settings(), ed->text, ed->screen, ed->input);
  draw_status_numbers(ed->text, ed->screen);
  // The head comes from draw_status and draw_status_numbers together: labels from the one, numbers
  // from the other.
  const std::string head = std::string("    행 ") + "  12" + "/" + " 345" + "   열 " + "  7";
  // The fields add up to the full 80 columns: 22 for the head, 3 for the column number, then 8, 7,
  // 7, 11, 4 and 15, and 3 for the area, which is shown as cur_area + 1.
  EXPECT_EQ(status_row(), head + "   삽입 " + std::string(7, ' ') + "  한글 " + "  길이제한 " + "  * " +
                              "C:LETTER.TXT   " + "  2");

  // The screen is not refilled, so a word that is now off has to be overwritten by as many blanks
  // as its field is wide. The numbers are not drawn again either: the unchanged head shows that
  // draw_status leaves them in place.
  s.insert_mode = 0;
  s.auto_indent = 1;
  s.line_protect = 1;
  ed->input.keyboard.hangul_mode = 0;
  ed->text.doc.modified = 0;
  set_name("");
  ed->text.cur_area = 2;
  draw_status(ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(status_row(), head + std::string(8, ' ') + "  들임 " + "  영문 " + "  선보호   " +
                              std::string(4 + 15, ' ') + "  3");
  // Line protection and the length limit share one field of 11 columns, blank when both are off.
  // With the empty 4-column mark and 15-column name that makes a run of 30 blanks.
  s.line_protect = 0;
  s.length_limit = 0;
  draw_status(ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(status_row(), head + std::string(8, ' ') + "  들임 " + "  영문 " + std::string(11 + 4 + 15, ' ') +
                              "  3");
}

struct NumbersCase {
  unsigned cur_line, line_count;
  const char* head;  // columns 0..21: the line number, "/", the count, the column label
};

// Five-digit numbers show whole and write only their own five columns:
// drawn before or after the other fields, nothing overlaps.
TEST_F(StatusLine, LineNumbersOfFiveDigitsShowWholeInTheirFields) {
  // The line number is right-aligned in columns 6 to 10. A count of up to four digits is
  // right-aligned in columns 12 to 15 with a blank in 16; a fifth digit uses that blank, so 10000
  // is followed by two blanks and not three.
  const std::vector<NumbersCase> cases = {
      {1, 1, "    행    1/   1   열 "},        {12, 345, "    행   12/ 345   열 "},
      {9999, 9999, "    행 9999/9999   열 "},  {1, 10000, "    행    1/10000  열 "},
      {1, 65000, "    행    1/65000  열 "},     {65000, 65000, "    행65000/65000  열 "},
  };
  for (const NumbersCase& c : cases) {
    SCOPED_TRACE(c.head);
    ed->text.store.cur_line = static_cast<std::uint16_t>(c.cur_line);
    ed->text.store.line_count = static_cast<std::uint16_t>(c.line_count);
    ed->text.cursor.view_col = 1;
    ed->text.cursor.cursor_x = 1;
    // Both orders start from a screen full of X, so a field that overwrites its neighbour, or a
    // cell that neither call draws, shows up in one of them.
    for (bool numbers_first : {true, false}) {
      fill_screen('X');
      if (numbers_first) {
        draw_status_numbers(ed->text, ed->screen);
        draw_status(ed->settings(), ed->text, ed->screen, ed->input);
      } else {
        draw_status(ed->settings(), ed->text, ed->screen, ed->input);
        draw_status_numbers(ed->text, ed->screen);
      }
      // Lengths here are bytes of UTF-8, not columns: a head of 22 columns has two Hangul
      // syllables of 3 bytes each, so it is 24 bytes long, and the column number adds 3.
      EXPECT_EQ(status_row().substr(0, std::strlen(c.head) + 3), std::string(c.head) + "  1") << numbers_first;
    }
    // The count alone, as a load shows its progress, leaves the label's blanks.
    draw_status(ed->settings(), ed->text, ed->screen, ed->input);
    draw_line_count(ed->screen, c.line_count);
    EXPECT_EQ(status_row().substr(0, std::strlen(c.head)), std::string(c.head));
  }
}

TEST_F(StatusLine, NameFieldKeepsDriveNameAndExtension) {
  // The two bytes of one Hangul character, as stored in a name; the fields below are compared as
  // such bytes, not as UTF-8.
  const std::string han(reinterpret_cast<const char*>("한"_j.data()), 2);
  // The field is always 15 bytes: the drive, then the name without its directories, padded or cut.
  // A:LONGNAME12.TXT has 16 and loses its last T. A two-byte character is never halved: after C:
  // and twelve letters only one byte is left, so a blank goes there, while after eleven letters it
  // just fits and the extension is cut.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\DOCS\\LETTER.TXT", "C:LETTER.TXT   "},
      {"D:/work/notes/VERYLONG.TEXT", "D:VERYLONG.TEXT"},
      {"A:\\X\\LONGNAME12.TXT", "A:LONGNAME12.TX"},
      {"NONAME.TXT", "NONAME.TXT     "},
      {"C:NEAR.TXT", "C:NEAR.TXT     "},
      // A name without an extension is held with its empty one spelled out.
      {"C:\\HOME\\notes.", "C:notes        "},
      {"", "               "},
      {"C:\\" + std::string(12, 'a') + han + ".TXT", "C:" + std::string(12, 'a') + " "},
      {"C:\\" + std::string(11, 'a') + han + ".TXT", "C:" + std::string(11, 'a') + han},
  };
  for (const auto& [name, field] : cases) {
    EXPECT_EQ(status_name_field(name.c_str()), field) << name;
  }
}

// The four numbers in each case are protect and limit before the toggle, then protect and limit
// after it.
struct GuardCase {
  const char* name;
  void (*toggle)(Editor&);
  std::uint16_t protect_before, limit_before, protect_after, limit_after;
};

TEST_F(StatusLine, LineProtectAndLengthLimitExcludeEachOther) {
  // The toggles take different parameters; lambdas without captures convert to the one function
  // pointer type of GuardCase.
  const auto protect = [](Editor& e) { toggle_line_protect(e.settings()); };
  const auto limit = [](Editor& e) { toggle_length_limit(e.settings(), e.text, e.screen, e.input); };
  // Turning protection on wins over the limit, but the limit does not push protection out: from
  // protect 1, limit 0 the toggle changes nothing.
  const std::vector<GuardCase> cases = {
      {"protect on turns the limit off", protect, 0, 1, 1, 0},
      {"protect off leaves the limit off", protect, 1, 0, 0, 0},
      {"limit cannot come on under protect", limit, 1, 0, 1, 0},
      {"limit on", limit, 0, 0, 0, 1},
      {"limit off", limit, 0, 1, 0, 0},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    Settings& s = ed->settings();
    s.line_protect = c.protect_before;
    s.length_limit = c.limit_before;
    c.toggle(*ed);
    EXPECT_EQ(s.line_protect, c.protect_after);
    EXPECT_EQ(s.length_limit, c.limit_after);
  }
}

TEST_F(StatusLine, TogglesRedrawTheirWord) {
  fill_screen('X');
  ed->settings().insert_mode = 0;
  toggle_insert(ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(ed->settings().insert_mode, 1);
  EXPECT_NE(status_row().find("삽입"), std::string::npos);
  toggle_insert(ed->settings(), ed->text, ed->screen, ed->input);
  // The second toggle must blank the word as well as clear the setting. No draw_status is called
  // here, so the toggles do the drawing themselves.
  EXPECT_EQ(status_row().find("삽입"), std::string::npos);

  ed->settings().auto_indent = 1;
  toggle_indent(ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(ed->settings().auto_indent, 0);
  EXPECT_EQ(status_row().find("들임"), std::string::npos);

  // The limit would be refused under line protection. Its own starting value is not set here, so
  // the test relies on a fresh editor having it off.
  ed->settings().line_protect = 0;
  toggle_length_limit(ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_NE(status_row().find("길이제한"), std::string::npos);
}

TEST_F(StatusLine, HangulToggleSoundsHighOnAndLowOff) {
  ed->input.keyboard.hangul_mode = 0;
  toggle_hangul(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(ed->input.keyboard.hangul_mode, 1);
  EXPECT_NE(status_row().find("한글"), std::string::npos);
  toggle_hangul(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(ed->input.keyboard.hangul_mode, 0);
  EXPECT_NE(status_row().find("영문"), std::string::npos);

  // Exactly two, so start-up and the redraws made no sound; tone 0 belongs to switching on and
  // tone 1 to switching off.
  ASSERT_EQ(mem->tone_count(), 2u);
  std::uint16_t hz = 0, ms = 0;
  ASSERT_EQ(mem->tone_at(0, &hz, &ms), 1);
  EXPECT_EQ(hz, 500);
  EXPECT_EQ(ms, 5);
  ASSERT_EQ(mem->tone_at(1, &hz, &ms), 1);
  EXPECT_EQ(hz, 200);
  EXPECT_EQ(ms, 5);
}

}  // namespace
}  // namespace bom::test
