// Hanja conversion: the candidates of a reading and the reading of a Hanja,
// F9 in the document and in prompts with the choice window's keys, Hanja
// back to Hangul, the refusals, and the dictionary window.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "chars/hanja_number.h"
#include "drawing_keys.h"
#include "edit/hanja/hanja_candidates.h"
#include "edit/hanja/hanja_conversion.h"
#include "edit/hanja/hanja_dictionary.h"
#include "edit/hanja/hanja_entry.h"
#include "edit/hanja/hanja_reading_index.h"
#include "edit/main/prompt_hooks.h"
#include "edit_fixture.h"
#include "ui/prompt.h"

namespace bom::test {
namespace {

std::uint16_t code(std::uint8_t lead, std::uint8_t second) { return static_cast<std::uint16_t>(lead | second << 8); }

const std::uint16_t GA = code(0x88, 0x61);     // 가
const std::uint16_t GI = code(0x8B, 0xA1);     // 기
const std::uint16_t DDONG = code(0x99, 0xB7);  // 똥: no Hanja reads so

TEST(HanjaCandidates, TheRunsOfGaAndGi) {
  HanjaCandidates c;
  ASSERT_EQ(hanja_candidates(GA, c), 1);
  EXPECT_EQ(c.count, 29);
  EXPECT_EQ(c.codes[0], code(0xE0, 0x31));
  EXPECT_EQ(c.codes[28], code(0xE0, 0x4D));
  ASSERT_EQ(hanja_candidates(GI, c), 1);
  EXPECT_EQ(c.count, 64);
  EXPECT_EQ(hanja_candidates(DDONG, c), 0);
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(hanja_candidates(code('a', 'b'), c), 0);
  EXPECT_EQ(hanja_candidates(code(0xD9, 0x68), c), 0);  // ※
}

TEST(HanjaCandidates, ARunOverTheSecondByteGapSkipsIt) {
  const HanjaReadingIndex& index = hanja_reading_index();
  int crossing = 0;
  for (std::size_t i = 0; i < index.size(); ++i) {
    HanjaCandidates c;
    ASSERT_EQ(hanja_candidates(static_cast<std::uint16_t>(index.reading[i] >> 8 | (index.reading[i] & 0xFF) << 8), c), 1);
    for (int k = 0; k < c.count; ++k) {
      const int second = c.codes[k] >> 8;
      EXPECT_FALSE(second >= 0x7F && second <= 0x90) << i;
      EXPECT_GT(hanja_number_of_code(c.codes[k]), 0);
      if (k > 0 && (c.codes[k - 1] >> 8) == 0x7E) {
        EXPECT_EQ(second, 0x91);
        EXPECT_EQ(hanja_number_of_code(c.codes[k]), hanja_number_of_code(c.codes[k - 1]) + 1);
        ++crossing;
      }
    }
  }
  EXPECT_GT(crossing, 0);  // in most rows one run crosses the gap
}

TEST(HanjaCandidates, EveryHanjaReadsBackToARunThatHoldsIt) {
  for (int k = 1; k <= HANJA_COUNT; ++k) {
    const std::uint16_t high = hanja_code_of_number(k);
    const std::uint16_t hanja = static_cast<std::uint16_t>(high >> 8 | (high & 0xFF) << 8);
    const std::uint16_t reading = hanja_reading_of(hanja);
    HanjaCandidates c;
    ASSERT_EQ(hanja_candidates(reading, c), 1) << k;
    EXPECT_NE(std::find(c.codes.begin(), c.codes.begin() + c.count, hanja), c.codes.begin() + c.count) << k;
  }
  EXPECT_EQ(hanja_reading_of(code(0xE0, 0x31)), GA);
  EXPECT_EQ(hanja_reading_of(code(0xE0, 0x80)), 0);  // in the gap: no Hanja
  EXPECT_EQ(hanja_reading_of(code(0xFA, 0x31)), 0);  // past the last row
}

class HanjaTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    ed.hanja_glyphs = std::make_unique<HanjaGlyphCache>(nullptr);
    install_prompt_hooks(ed);
  }
  void TearDown() override {
    if (ed.hanja_dic_file) std::fclose(ed.hanja_dic_file);
    ed.hanja_dic_file = nullptr;
  }
  // A dictionary whose record k - 1 holds the numbers k, 2k, -k and two texts.
  void dictionary(int records) {
    ed.hanja_dic_file = std::tmpfile();
    for (int k = 1; k <= records; ++k) {
      std::uint8_t r[DICTIONARY_RECORD_BYTES] = {};
      const std::int16_t n[3] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(2 * k),
                                 static_cast<std::int16_t>(-k)};
      for (int i = 0; i < 3; ++i) {
        r[2 * i] = static_cast<std::uint8_t>(n[i] & 0xFF);
        r[2 * i + 1] = static_cast<std::uint8_t>((n[i] >> 8) & 0xFF);
      }
      std::snprintf(reinterpret_cast<char*>(r + 6), 20, "first %d", k);
      std::snprintf(reinterpret_cast<char*>(r + 26), 21, "second %d", k);
      std::fwrite(r, 1, sizeof r, ed.hanja_dic_file);
    }
    std::fflush(ed.hanja_dic_file);
  }
  // Runs F9 on the cursor with the keys; returns the screen when they ran out.
  std::string f9(std::initializer_list<std::uint16_t> words) {
    std::string screen;
    when_keys_run_out([&] { screen = screen_text(); });
    for (std::uint16_t w : words) mem->queue_key(w, 0);
    convert_hanja_in_text(ed);
    EXPECT_EQ(ed.ui.windows.open_count(), 0);
    return screen;
  }
  int beeps() const {
    int n = 0;
    for (std::size_t i = 0; i < mem->tone_count(); ++i) {
      std::uint16_t hz = 0, ms = 0;
      if (mem->tone_at(i, &hz, &ms) && hz == 5000) ++n;
    }
    return n;
  }
};

TEST_F(HanjaTest, F9OnGaChoosesTheFirstAndF9TurnsItBack) {
  doc({"x" + pair_text(GA) + "y"});
  at(2, 1);
  f9({KW_ENTER});
  EXPECT_EQ(cur_text(), "x\xE0\x31y");
  EXPECT_EQ(ed.text.doc.modified, 1);
  EXPECT_EQ(col(), 4);
  at(2, 1);
  ed.text.doc.modified = 0;
  f9({});
  EXPECT_EQ(cur_text(), "x" + pair_text(GA) + "y");
  EXPECT_EQ(ed.text.doc.modified, 1);
  EXPECT_EQ(col(), 4);
}

TEST_F(HanjaTest, TheChoiceWindowShowsTheCandidatesAndTheCursorMoves) {
  doc({pair_text(GA)});
  // Right twice, Down once: candidate 10.
  const std::string screen = f9({KW_RIGHT, KW_RIGHT, KW_DOWN});
  EXPECT_NE(screen.find("伽"), std::string::npos) << screen;  // 0xE0 0x31, KS 0xCA 0xA1
  EXPECT_EQ(cur_text(), pair_text(GA));  // cancelled by the Esc of the run-out keys
  doc({pair_text(GA)});
  f9({KW_RIGHT, KW_RIGHT, KW_DOWN, KW_ENTER});
  HanjaCandidates c;
  hanja_candidates(GA, c);
  EXPECT_EQ(cur_text(), pair_text(c.codes[10]));
}

TEST_F(HanjaTest, GiFillsEightRowsAndTheNinthBeeps) {
  doc({pair_text(GI)});
  const int before = beeps();
  // Seven Downs reach row 7; the eighth finds an empty cell: beep, row 7 stays.
  f9({KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN, KW_RIGHT, KW_ENTER});
  EXPECT_EQ(beeps(), before + 1);
  HanjaCandidates c;
  hanja_candidates(GI, c);
  EXPECT_EQ(cur_text(), pair_text(c.codes[57]));
  // Left from the first cell goes to the last, which is empty: back to the first.
  doc({pair_text(GI)});
  f9({KW_LEFT, KW_ENTER});
  EXPECT_EQ(cur_text(), pair_text(c.codes[0]));
  doc({pair_text(GI)});
  f9({KW_PGDN, KW_END, KW_UP, KW_ENTER});  // PgDn and End beep; Up from row 0 is row 8 of column 7: beep
  EXPECT_EQ(cur_text(), pair_text(c.codes[0]));
}

TEST_F(HanjaTest, RefusalsAndBeeps) {
  const std::string no_hanja = shown(johab(" 그런 음을 가진 한자는 없습니다."_j));
  doc({pair_text(DDONG)});
  EXPECT_NE(f9({}).find(no_hanja.substr(1)), std::string::npos);
  EXPECT_EQ(cur_text(), pair_text(DDONG));
}

TEST_F(HanjaTest, ASymbolHasNoHanja) {
  const std::string no_hanja = shown(johab(" 그런 음을 가진 한자는 없습니다."_j));
  doc({"\xD9\x68"});
  EXPECT_NE(f9({}).find(no_hanja.substr(1)), std::string::npos);
}

TEST_F(HanjaTest, ALatinLetterBeeps) {
  doc({"ab"});
  const int before = beeps();
  f9({});
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(cur_text(), "ab");
}

TEST_F(HanjaTest, WithoutTheGlyphBundleOnlyTheWayBackWorks) {
  ed.hanja_glyphs.reset();
  doc({pair_text(GA) + "\xE0\x31"});
  const std::string refused = shown(johab(" 한자 자형 묶음이 준비되어 있지 않습니다."_j));
  EXPECT_NE(f9({}).find(refused.substr(1)), std::string::npos);
  EXPECT_EQ(cur_text(), pair_text(GA) + "\xE0\x31");
}

TEST_F(HanjaTest, WithoutTheGlyphBundleAHanjaStillTurnsBack) {
  ed.hanja_glyphs.reset();
  doc({"\xE0\x31"});
  f9({});
  EXPECT_EQ(cur_text(), pair_text(GA));
}

TEST_F(HanjaTest, F9InAPrompt) {
  char buffer[100] = {};
  std::memcpy(buffer, "a\x88\x61", 3);
  // Right keeps the text, Left goes onto 가, F9 opens the choice, Enter
  // takes the first, x goes after it.
  for (std::uint16_t w : {KW_RIGHT, KW_LEFT, KW_F9, KW_ENTER, kw_char('x'), KW_ENTER}) mem->queue_key(w, 0);
  EXPECT_EQ(prompt_text(ed.text, ed.screen, ed.input, ed.ui, "?", buffer, 80), 1);
  EXPECT_EQ(std::string(buffer), "a\xE0\x31x");
  // And back.
  for (std::uint16_t w : {KW_RIGHT, KW_LEFT, KW_LEFT, KW_F9, KW_ENTER}) mem->queue_key(w, 0);
  EXPECT_EQ(prompt_text(ed.text, ed.screen, ed.input, ed.ui, "?", buffer, 80), 1);
  EXPECT_EQ(std::string(buffer), "a\x88\x61x");
}

TEST_F(HanjaTest, TheDictionaryEntryWindow) {
  dictionary(100);
  std::string screen;
  when_keys_run_out([&] { screen = screen_text(); });
  ed.input.keyboard.key_code = 1234;
  show_hanja_entry(ed, code(0xE0, 0x7E));  // number 78, record 77
  EXPECT_NE(screen.find(" 78,156,-78"), std::string::npos) << screen;
  EXPECT_NE(screen.find("first 78"), std::string::npos) << screen;
  EXPECT_NE(screen.find("second 78"), std::string::npos) << screen;
  EXPECT_EQ(ed.input.keyboard.key_code, 1234);
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
}

TEST_F(HanjaTest, ShiftF9InsideTheChoiceWindowShowsTheHighlightedEntry) {
  dictionary(100);
  doc({pair_text(GA)});
  std::string screen;
  when_keys_run_out([&] { screen = screen_text(); });
  for (std::uint16_t w : {KW_RIGHT, KW_SHIFT_F9}) mem->queue_key(w, 0);
  convert_hanja_in_text(ed);
  EXPECT_NE(screen.find("first 2"), std::string::npos) << screen;
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
}

TEST_F(HanjaTest, AMissingDictionaryBeepsAndADamagedOneSaysSo) {
  const int before = beeps();
  show_hanja_entry(ed, code(0xE0, 0x31));
  EXPECT_EQ(beeps(), before + 1);
  dictionary(10);  // too short for record 77
  std::string screen;
  when_keys_run_out([&] { screen = screen_text(); });
  show_hanja_entry(ed, code(0xE0, 0x7E));
  EXPECT_NE(screen.find(shown(johab("한자 사전에서 이 글자를 읽을 수 없습니다."_j))), std::string::npos) << screen;
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
}

TEST(HanjaDictionary, RecordsAreReadAtTheirNumber) {
  std::FILE* f = std::tmpfile();
  std::uint8_t r[2 * DICTIONARY_RECORD_BYTES] = {};
  std::uint8_t* second = r + DICTIONARY_RECORD_BYTES;
  second[0] = 0xFF;
  second[1] = 0xFF;  // -1
  second[2] = 7;
  std::memset(second + 6, 'a', 20);   // no zero byte: the whole field
  std::memcpy(second + 26, "bc", 3);
  std::fwrite(r, 1, sizeof r, f);
  const auto rec = read_dictionary_record(f, code(0xE0, 0x32));
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->numbers[0], -1);
  EXPECT_EQ(rec->numbers[1], 7);
  EXPECT_EQ(rec->first_text, std::string(20, 'a'));
  EXPECT_EQ(rec->second_text, "bc");
  EXPECT_EQ(dictionary_numbers_text(*rec), " -1,  7,  0");
  EXPECT_FALSE(read_dictionary_record(f, code(0xE0, 0x33)));  // past the end
  EXPECT_FALSE(read_dictionary_record(f, code('a', 'b')));     // not a Hanja
  EXPECT_TRUE(read_dictionary_record(f, code(0xE0, 0x31)));    // still readable after a failure
  std::fclose(f);
}

}  // namespace
}  // namespace bom::test
