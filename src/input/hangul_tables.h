#pragma once
// Jamo as Johab field codes, the compound tables and the two keyboard layouts
// of the Hangul input automaton.

#include <cstdint>

namespace bom {

// Initial consonant field codes (5 bits).
namespace initial_jamo {
inline constexpr std::uint8_t FILL = 1, G = 2, GG = 3, N = 4, D = 5, DD = 6, L = 7, M = 8, B = 9,
                              BB = 10, S = 11, SS = 12, NG = 13, J = 14, JJ = 15, CH = 16, K = 17,
                              T = 18, P = 19, H = 20;
}

// Medial vowel field codes (5 bits).
namespace medial_jamo {
inline constexpr std::uint8_t FILL = 2, A = 3, AE = 4, YA = 5, YAE = 6, EO = 7, E = 10, YEO = 11,
                              YE = 12, O = 13, WA = 14, WAE = 15, OE = 18, YO = 19, U = 20, WO = 21,
                              WE = 22, WI = 23, YU = 26, EU = 27, UI = 28, I = 29;
}

// Final consonant field codes (5 bits).
namespace final_jamo {
inline constexpr std::uint8_t FILL = 1, G = 2, GG = 3, GS = 4, N = 5, NJ = 6, NH = 7, D = 8, L = 9,
                              LG = 10, LM = 11, LB = 12, LS = 13, LT = 14, LP = 15, LH = 16, M = 17,
                              B = 19, BS = 20, S = 21, SS = 22, NG = 23, J = 24, CH = 25, K = 26,
                              T = 27, P = 28, H = 29;
}

// The final of the same letter as an initial; ㄸ, ㅃ and ㅉ map to fill.
std::uint8_t initial_to_final(std::uint8_t initial);

// The compound of two vowels, or 0 when they do not combine.
std::uint8_t compound_vowel(std::uint8_t first, std::uint8_t second);

// The compound of two finals (final codes), or 0. The 3-set layout also
// combines ㄱ+ㄱ and ㅅ+ㅅ.
std::uint8_t compound_final_2set(std::uint8_t first, std::uint8_t second);
std::uint8_t compound_final_3set(std::uint8_t first, std::uint8_t second);

// The doubled initial of ㄱ, ㄷ, ㅂ, ㅅ, ㅈ, or 0 for any other initial.
std::uint8_t doubled_initial(std::uint8_t initial);

// The Johab code of a syllable from its three fields (big-endian value).
constexpr std::uint16_t johab_syllable(std::uint8_t initial, std::uint8_t medial, std::uint8_t final) {
  return static_cast<std::uint16_t>(0x8000 + initial * 1024 + medial * 32 + final);
}

// What a key stands for in a layout.
enum class JamoKind : std::uint8_t {
  kNone,            // an ordinary key
  kConsonant,       // 2-set: an initial code that also serves as final
  kInitial,         // 3-set initial
  kVowel,           // a vowel that takes no second vowel (3-set), any vowel (2-set)
  kCombiningVowel,  // 3-set ㅗ and ㅜ keys, which may take a second vowel
  kFinal,           // 3-set final
  kCharacter,       // 3-set: the key types this character instead of a jamo
};

struct LayoutEntry {
  JamoKind kind = JamoKind::kNone;
  std::uint8_t code = 0;  // the field code, or the character for kCharacter
};

// 2-set: an upper-case letter with or without Shift; other keys give kNone.
LayoutEntry two_set_entry(std::uint8_t upper_char, bool shifted);

// 3-set: an upper-case letter with or without Shift.
LayoutEntry three_set_letter(std::uint8_t upper_char, bool shifted);

// 3-set: a non-letter character as the keyboard delivers it (digits and
// "/" only from the main row: pass the key's scan code).
LayoutEntry three_set_symbol(std::uint8_t character, std::uint8_t scan_code);

// In the 2-set layout the vowels ㅗ, ㅜ, ㅡ may take a second vowel.
constexpr bool two_set_vowel_combines(std::uint8_t medial) {
  return medial == medial_jamo::O || medial == medial_jamo::U || medial == medial_jamo::EU;
}

}  // namespace bom
