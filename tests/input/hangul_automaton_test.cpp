#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "input/hangul_tables.h"
#include "pc/bios_keyboard.h"
#include "typing_harness.h"
#include "../support/case_name.h"

namespace bom::testing {
namespace {

struct TypingCase {
  const char* keys;
  const char* text;  // UTF-8; syllables without an initial or medial as conjoining jamo
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

// Named after the keys typed (Syllables/TwoSetTyping.GivesText/gksrmf).
std::string typing_case_name(const ::testing::TestParamInfo<TypingCase>& info) {
  return test::keys_name(info.param.keys);
}

class TwoSetTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TwoSetTyping, GivesText) {
  EXPECT_EQ(type_line_utf8(2, GetParam().keys), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Syllables, TwoSetTyping,
    ::testing::Values(
        TypingCase{"gksrmf", "한글"}, TypingCase{"dkssudgktpdy.", "안녕하세요."},
        // A final moves on to a following vowel; of a compound only its second half.
        TypingCase{"gksk", "하나"}, TypingCase{"ekfr", "닭"}, TypingCase{"ekfrk", "달가"},
        TypingCase{"rkrt", "갃"}, TypingCase{"rkrtk", "각사"}, TypingCase{"rkqtdl", "값이"},
        // Finals that do not combine start the next syllable.
        TypingCase{"rktt", "갓ㅅ"}, TypingCase{"rksr", "간ㄱ"},
        // Doubling an initial; a doubled initial does not double again.
        TypingCase{"rr", "ㄲ"}, TypingCase{"rrr", "ㄲㄱ"}, TypingCase{"rrrr", "ㄲㄱㄱ"},
        TypingCase{"rrk", "까"}, TypingCase{"Rk", "까"}, TypingCase{"qqk", "빠"},
        TypingCase{"ssk", "ㄴ나"}, TypingCase{"Tk", "싸"},
        // ㄸ ㅃ ㅉ cannot be finals.
        TypingCase{"rkE", "가ㄸ"}, TypingCase{"rkEk", "가따"}, TypingCase{"rkR", "갂"},
        // Compound vowels, and only after ㅗ ㅜ ㅡ.
        TypingCase{"rhk", "과"}, TypingCase{"rho", "괘"}, TypingCase{"rhl", "괴"},
        TypingCase{"rnj", "궈"}, TypingCase{"rnp", "궤"}, TypingCase{"rnl", "귀"},
        TypingCase{"dml", "의"}, TypingCase{"rkk", "가ㅏ"}, TypingCase{"rhkk", "과ㅏ"},
        TypingCase{"rhkr", "곽"}, TypingCase{"rhkrk", "과가"},
        // Shifted vowels.
        TypingCase{"dO", "얘"}, TypingCase{"dP", "예"}, TypingCase{"dK", "아"},
        // A vowel first: the syllable has no initial; a consonant becomes its final.
        TypingCase{"k", "ㅏ"}, TypingCase{"ks", "\u115F\u1161\u11AB"},
        TypingCase{"ksk", "ㅏ나"}, TypingCase{"hk", "ㅘ"},
        // Ordinary keys complete the syllable and are typed.
        TypingCase{"gks 1", "한 1"}, TypingCase{"r.", "ㄱ."}, TypingCase{"[r]", "[ㄱ]"},
        // Backspace removes the last jamo; outside a syllable it deletes.
        TypingCase{"gks\b", "하"}, TypingCase{"gks\b\b", "ㅎ"}, TypingCase{"gks\b\b\b", ""},
        TypingCase{"1gks\b\b\b\b", ""}, TypingCase{"rhk\b", "고"}, TypingCase{"rhk\bk", "과"},
        TypingCase{"rhk\b\b", "ㄱ"}, TypingCase{"ekfr\b", "달"}, TypingCase{"ekfr\bk", "다라"},
        TypingCase{"rr\b", ""}, TypingCase{"rk\br", "ㄱㄱ"},
        // Backspace from a final leaves a vowel that no longer combines.
        TypingCase{"rhs\bk", "고ㅏ"}),
    typing_case_name);

class ThreeSetTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ThreeSetTyping, GivesText) {
  EXPECT_EQ(type_line_utf8(3, GetParam().keys), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Syllables, ThreeSetTyping,
    ::testing::Values(
        TypingCase{"kfs", "간"}, TypingCase{"kfsk", "간ㄱ"}, TypingCase{"kfsf", "간ㅏ"},
        TypingCase{"mfskgw", "한글"}, TypingCase{"jfsheamfnc", "안녕하세"},
        // A final stays with its syllable: the next vowel starts a new one.
        TypingCase{"kfxq", "갃"}, TypingCase{"kfxqf", "갃ㅏ"}, TypingCase{"kfxx", "갂"},
        TypingCase{"kfqq", "갔"}, TypingCase{"kfsq", "간ㅅ"}, TypingCase{"kfxxx", "갂ㄱ"},
        // Initials double; the next initial after a double may double again.
        TypingCase{"kk", "ㄲ"}, TypingCase{"kkk", "ㄲㄱ"}, TypingCase{"kkkk", "ㄲㄲ"},
        TypingCase{"kkf", "까"}, TypingCase{"hhf", "ㄴ나"}, TypingCase{"uuf", "따"},
        // Compound vowels only after the combining ㅗ and ㅜ keys.
        TypingCase{"kvf", "과"}, TypingCase{"kvd", "괴"}, TypingCase{"kvr", "괘"},
        TypingCase{"kbt", "궈"}, TypingCase{"kbc", "궤"}, TypingCase{"kbd", "귀"},
        TypingCase{"kgd", "그ㅣ"}, TypingCase{"k8", "긔"}, TypingCase{"kvv", "고ㅗ"},
        TypingCase{"k9t", "궈"}, TypingCase{"k/f", "과"}, TypingCase{"kfd", "가ㅣ"},
        // Shifted finals and the digit-row jamo.
        TypingCase{"kfF", "갂"}, TypingCase{"kfS", "갆"}, TypingCase{"kfA", "갇"},
        TypingCase{"kfD", "갉"}, TypingCase{"kfX", "값"}, TypingCase{"kfC", "갊"},
        TypingCase{"kfV", "갏"}, TypingCase{"kfZ", "갗"}, TypingCase{"kfQ", "갚"},
        TypingCase{"kfW", "같"}, TypingCase{"kfE", "갘"}, TypingCase{"kR", "걔"}, TypingCase{"kfR", "가ㅒ"},
        TypingCase{"kf1", "갛"}, TypingCase{"kf2", "갔"}, TypingCase{"kf3", "갑"},
        TypingCase{"kf!", "갖"}, TypingCase{"k4", "교"}, TypingCase{"k5", "규"},
        TypingCase{"k6", "갸"}, TypingCase{"k7", "계"}, TypingCase{"0f", "카"},
        TypingCase{";f", "바"}, TypingCase{"'f", "타"},
        // Shifted keys that type characters.
        TypingCase{"T", ";"}, TypingCase{"kfT", "가;"}, TypingCase{"UIOP", "789>"},
        TypingCase{"HJKL", "'456"}, TypingCase{"NMBGY", "01!/<"}, TypingCase{"<>", "23"},
        // A syllable of a final alone, and of an initial with a final.
        TypingCase{"s", "ㄴ"}, TypingCase{"ks", "\u1100\u1160\u11AB"}, TypingCase{"fs", "\u115F\u1161\u11AB"},
        // Backspace.
        TypingCase{"kfs\b", "가"}, TypingCase{"kfs\b\b", "ㄱ"}, TypingCase{"kfs\b\b\b", ""},
        TypingCase{"kfxq\b", "각"}, TypingCase{"kfxq\b\b", "가"}, TypingCase{"s\b", ""},
        TypingCase{"ks\b", "ㄱ"}, TypingCase{"ks\bk", "ㄱㄱ"}, TypingCase{"kvf\b", "고"},
        TypingCase{"kvf\bf", "과"}, TypingCase{"x\b\b", ""}, TypingCase{"a]\b", "ㅇ"}),
    typing_case_name);

// The reports of each step, with hangul_code, for the keystroke of the overview.
TEST(HangulSteps, TwoSetReportsEachStep) {
  struct Case {
    const char* keys;
    std::vector<int> states;
  };
  const Case cases[] = {
      {"gks.", {0, 1, 1, 4}},
      {"gksk", {0, 1, 1, 3, 0}},       // 한 complete, 나 begun from the carried ㄴ
      {"ekfrk", {0, 1, 1, 1, 3, 0}},   // 닭 -> 달 + 가
      {"gks\b\b\b", {0, 1, 1, 1, 1, 6}},
      {"rrr", {0, 1, 3, 0}},
      {" \b", {5, 5}},
  };
  for (const Case& c : cases) {
    HangulRig rig(2);
    std::vector<StepReport> steps;
    type_line(rig, c.keys, &steps);
    std::vector<int> states;
    for (const StepReport& s : steps) states.push_back(s.input_state);
    EXPECT_EQ(states, c.states) << c.keys;
  }
}

TEST(HangulSteps, HangulCodeHoldsTheLeadByteLow) {
  HangulRig rig(2);
  rig.port.type("gks");
  rig.step();
  rig.step();
  rig.step();
  constexpr auto han = "한"_j;
  EXPECT_EQ(rig.hangul.hangul_code & 0xFF, static_cast<std::uint8_t>(han.data()[0]));
  EXPECT_EQ(rig.hangul.hangul_code >> 8, static_cast<std::uint8_t>(han.data()[1]));
  EXPECT_EQ(rig.hangul.hangul_code, 0x65D0);
}

TEST(HangulSteps, CarriedSyllableIsBegunWithoutReadingAKey) {
  HangulRig rig(2);
  rig.port.type("gksk.");
  for (int i = 0; i < 4; ++i) rig.step();
  ASSERT_EQ(rig.hangul.input_state, 3);
  EXPECT_EQ(johab_syllable_to_unicode(johab_of_hangul_code(rig.hangul.hangul_code)), U"하");
  ASSERT_EQ(rig.port.pending(), 1u);
  EXPECT_EQ(rig.step(), 0);
  EXPECT_EQ(rig.port.pending(), 1u);
  EXPECT_EQ(johab_syllable_to_unicode(johab_of_hangul_code(rig.hangul.hangul_code)), U"나");
}

TEST(HangulSteps, BackspaceThatEmptiesASyllableLeavesNoKey) {
  for (int layout : {2, 3}) {
    HangulRig rig(layout);
    rig.port.type("k\b");
    rig.step();
    EXPECT_EQ(rig.step(), 6) << layout;
    EXPECT_TRUE(rig.key.is_none()) << layout;
    EXPECT_EQ(rig.keyboard.last_key().code, KEY_BACKSPACE) << layout;  // what was read stays as it was
  }
}

TEST(HangulSteps, LatinModeStepIsAPlainKeyRead) {
  HangulRig rig(2);
  rig.keyboard.hangul_mode = 0;
  rig.port.type("g");
  EXPECT_EQ(rig.step(), 5);
  EXPECT_EQ(rig.key.code, 'g');
}

TEST(HangulSteps, SwitchingHangulOffUnderASyllableClosesIt) {
  HangulRig rig(2);
  rig.port.type("gka");
  rig.step();
  rig.step();
  rig.keyboard.hangul_mode = 0;
  EXPECT_EQ(rig.step(), 4);
  EXPECT_EQ(rig.key.code, 'a');
  EXPECT_EQ(johab_syllable_to_unicode(johab_of_hangul_code(rig.hangul.hangul_code)), U"하");
}

TEST(HangulSteps, EachLayoutKeepsItsOwnSyllable) {
  HangulRig rig(2);
  rig.port.type("g");
  rig.step();
  rig.settings.keyboard_layout = 3;
  rig.hangul.input_state = 2;
  rig.port.type("kf");
  rig.step();
  rig.step();
  EXPECT_EQ(johab_syllable_to_unicode(johab_of_hangul_code(rig.hangul.hangul_code)), U"가");
  EXPECT_EQ(rig.hangul.registers(2).initial, initial_jamo::H);
}

// The 3-set layout hands back a letter upper-cased (its character byte as
// typed) and a character key as the character it stands for; the keyboard's
// key stays what was typed.
TEST(HangulSteps, ThreeSetUpperCasesLettersInKeyCode) {
  HangulRig rig(3);
  rig.port.type("k");
  rig.step();
  EXPECT_EQ(rig.key.code, 'K');
  EXPECT_EQ(rig.key.character, 'k');
  EXPECT_EQ(rig.keyboard.last_key().code, 'k');
}

TEST(HangulSteps, ThreeSetCharacterKeyReplacesTheKey) {
  HangulRig rig(3);
  rig.port.type("kU");
  rig.step();
  EXPECT_EQ(rig.step(), 4);
  EXPECT_EQ(rig.key.code, '7');
  EXPECT_EQ(rig.key.character, '7');
  EXPECT_EQ(rig.key.word, rig.keyboard.last_key().word);
  EXPECT_EQ(rig.keyboard.last_key().code, 'U');
}

TEST(HangulSteps, ThreeSetKeypadDigitsAreOrdinary) {
  HangulRig rig(3);
  rig.port.type("kf");
  rig.port.press(make_key_word(0x4F, '1'));  // keypad 1
  rig.port.press(make_key_word(0xE0, '/'));  // keypad /
  rig.port.type("1");                        // main-row 1: final ㅎ
  EXPECT_EQ(to_utf8(type_line(rig, "")), "가1/ㅎ");
}

TEST(HangulSteps, TwoSetShiftComesFromTheShiftKeysNotTheCase) {
  HangulRig rig(2);
  rig.port.press(make_key_word(19, 'R'));               // Caps Lock: R without Shift
  rig.port.press(make_key_word(19, 'r'), SHIFT_RIGHT);  // Shift with Caps Lock
  rig.port.type("k");
  EXPECT_EQ(to_utf8(type_line(rig, "")), "ㄱ까");
}

}  // namespace
}  // namespace bom::testing
