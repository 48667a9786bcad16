/*
 * Holds the fixed data that the Hangul automaton consults: which jamo combine, which final matches
 * an initial, and what each key means in the two layouts. The automaton first turns a key into a
 * LayoutEntry, then asks the compound functions whether its jamo joins the one already entered.
 * The functions keep no state. Lookups without a match return 0 for compounds, the fill code for
 * finals and a kNone entry for keys.
 */
#include "input/hangul_tables.h"

#include <array>

namespace bom {

namespace {

namespace I = initial_jamo;
namespace V = medial_jamo;
namespace F = final_jamo;

struct Pair {
  std::uint8_t first, second, compound;
};

// Order matters: ㅗ then ㅏ gives ㅘ, while ㅏ then ㅗ is not listed and does not combine.
constexpr Pair COMPOUND_VOWELS[] = {
    {V::O, V::A, V::WA}, {V::O, V::AE, V::WAE}, {V::O, V::I, V::OE}, {V::U, V::EO, V::WO},
    {V::U, V::E, V::WE}, {V::U, V::I, V::WI},   {V::EU, V::I, V::UI},
};

// Both members are final codes, so the 2-set automaton, whose finals are initial codes, must
// convert them with initial_to_final first.
constexpr Pair COMPOUND_FINALS_2SET[] = {
    {F::G, F::S, F::GS},  {F::N, F::J, F::NJ},  {F::N, F::H, F::NH},  {F::L, F::G, F::LG},
    {F::L, F::M, F::LM},  {F::L, F::B, F::LB},  {F::L, F::S, F::LS},  {F::L, F::T, F::LT},
    {F::L, F::P, F::LP},  {F::L, F::H, F::LH},  {F::B, F::S, F::BS},
};

// Kept apart because the 2-set layout types ㄲ and ㅆ with Shift; there a second ㄱ after a final ㄱ
// starts a new syllable.
constexpr Pair COMPOUND_FINALS_3SET_EXTRA[] = {{F::G, F::G, F::GG}, {F::S, F::S, F::SS}};

// 0 can signal no match because no jamo field code is 0.
template <std::size_t N>
std::uint8_t find_pair(const Pair (&table)[N], std::uint8_t first, std::uint8_t second) {
  for (const Pair& p : table)
    if (p.first == first && p.second == second) return p.compound;
  return 0;
}

// Indexed by initial code 0..20 (0 is not a code and maps to fill).
constexpr std::array<std::uint8_t, 21> INITIAL_TO_FINAL = {
    F::FILL, F::FILL, F::G,    F::GG, F::N,  F::D, F::FILL, F::L, F::M, F::B, F::FILL,
    F::S,    F::SS,   F::NG,   F::J,  F::FILL, F::CH, F::K, F::T, F::P, F::H,
};

// These helpers attach the kind, without which a code is ambiguous: 21 is the final ㅅ but also the
// vowel ㅝ.
constexpr LayoutEntry consonant(std::uint8_t code) { return {JamoKind::kConsonant, code}; }
constexpr LayoutEntry vowel(std::uint8_t code) { return {JamoKind::kVowel, code}; }
constexpr LayoutEntry combining(std::uint8_t code) { return {JamoKind::kCombiningVowel, code}; }
constexpr LayoutEntry ini(std::uint8_t code) { return {JamoKind::kInitial, code}; }
constexpr LayoutEntry fin(std::uint8_t code) { return {JamoKind::kFinal, code}; }
constexpr LayoutEntry chr(char c) { return {JamoKind::kCharacter, static_cast<std::uint8_t>(c)}; }

struct KeyPair {
  LayoutEntry plain, shifted;
};

// Letters A..Z.
constexpr KeyPair TWO_SET[26] = {
    {consonant(I::M), consonant(I::M)},    // A
    {vowel(V::YU), vowel(V::YU)},          // B
    {consonant(I::CH), consonant(I::CH)},  // C
    {consonant(I::NG), consonant(I::NG)},  // D
    {consonant(I::D), consonant(I::DD)},   // E
    {consonant(I::L), consonant(I::L)},    // F
    {consonant(I::H), consonant(I::H)},    // G
    {vowel(V::O), vowel(V::O)},            // H
    {vowel(V::YA), vowel(V::YA)},          // I
    {vowel(V::EO), vowel(V::EO)},          // J
    {vowel(V::A), vowel(V::A)},            // K
    {vowel(V::I), vowel(V::I)},            // L
    {vowel(V::EU), vowel(V::EU)},          // M
    {vowel(V::U), vowel(V::U)},            // N
    {vowel(V::AE), vowel(V::YAE)},         // O
    {vowel(V::E), vowel(V::YE)},           // P
    {consonant(I::B), consonant(I::BB)},   // Q
    {consonant(I::G), consonant(I::GG)},   // R
    {consonant(I::N), consonant(I::N)},    // S
    {consonant(I::S), consonant(I::SS)},   // T
    {vowel(V::YEO), vowel(V::YEO)},        // U
    {consonant(I::P), consonant(I::P)},    // V
    {consonant(I::J), consonant(I::JJ)},   // W
    {consonant(I::T), consonant(I::T)},    // X
    {vowel(V::YO), vowel(V::YO)},          // Y
    {consonant(I::K), consonant(I::K)},    // Z
};

// Shift may change the kind as well as the jamo: D is the vowel ㅣ or the final ㄺ, and J is the
// initial ㅇ or the character 4.
constexpr KeyPair THREE_SET[26] = {
    {fin(F::NG), fin(F::D)},       // A
    {combining(V::U), chr('!')},   // B
    {vowel(V::E), fin(F::LM)},     // C
    {vowel(V::I), fin(F::LG)},     // D
    {vowel(V::YEO), fin(F::K)},    // E
    {vowel(V::A), fin(F::GG)},     // F
    {vowel(V::EU), chr('/')},      // G
    {ini(I::N), chr('\'')},        // H
    {ini(I::M), chr('8')},         // I
    {ini(I::NG), chr('4')},        // J
    {ini(I::G), chr('5')},         // K
    {ini(I::J), chr('6')},         // L
    {ini(I::H), chr('1')},         // M
    {ini(I::S), chr('0')},         // N
    {ini(I::CH), chr('9')},        // O
    {ini(I::P), chr('>')},         // P
    {fin(F::S), fin(F::P)},        // Q
    {vowel(V::AE), vowel(V::YAE)}, // R
    {fin(F::N), fin(F::NH)},       // S
    {vowel(V::EO), chr(';')},      // T
    {ini(I::D), chr('7')},         // U
    {combining(V::O), fin(F::LH)}, // V
    {fin(F::L), fin(F::T)},        // W
    {fin(F::G), fin(F::BS)},       // X
    {ini(I::L), chr('<')},         // Y
    {fin(F::M), fin(F::CH)},       // Z
};

// Scan code of a digit or "/" on the main row of keys.
std::uint8_t main_row_scan_code(std::uint8_t character) {
  // The digits 1 to 9 have consecutive scan codes starting at 2, so 7 gives 8. The digit 0 follows
  // 9 on the keyboard and needs its own case.
  if (character >= '1' && character <= '9') return static_cast<std::uint8_t>(character - '1' + 2);
  if (character == '0') return 11;
  if (character == '/') return 0x35;
  return 0;
}

}  // namespace

std::uint8_t initial_to_final(std::uint8_t initial) {
  // The bound check gives codes above 20 the fill final instead of reading past the table.
  return initial < INITIAL_TO_FINAL.size() ? INITIAL_TO_FINAL[initial] : F::FILL;
}

std::uint8_t compound_vowel(std::uint8_t first, std::uint8_t second) {
  return find_pair(COMPOUND_VOWELS, first, second);
}

std::uint8_t compound_final_2set(std::uint8_t first, std::uint8_t second) {
  return find_pair(COMPOUND_FINALS_2SET, first, second);
}

// Accepts every 2-set compound and then the two doubled finals, so ㄱ and ㄱ gives ㄲ here but 0 in
// compound_final_2set.
std::uint8_t compound_final_3set(std::uint8_t first, std::uint8_t second) {
  std::uint8_t c = find_pair(COMPOUND_FINALS_2SET, first, second);
  return c != 0 ? c : find_pair(COMPOUND_FINALS_3SET_EXTRA, first, second);
}

// A consonant that is already doubled also gives 0, so it cannot double again.
std::uint8_t doubled_initial(std::uint8_t initial) {
  switch (initial) {
    case I::G: return I::GG;
    case I::D: return I::DD;
    case I::B: return I::BB;
    case I::S: return I::SS;
    case I::J: return I::JJ;
    default: return 0;
  }
}

LayoutEntry two_set_entry(std::uint8_t upper_char, bool shifted) {
  // Keeps the table index within 0 to 25; digits, punctuation and lower-case letters come back as
  // kNone.
  if (upper_char < 'A' || upper_char > 'Z') return {};
  const KeyPair& k = TWO_SET[upper_char - 'A'];
  return shifted ? k.shifted : k.plain;
}

LayoutEntry three_set_letter(std::uint8_t upper_char, bool shifted) {
  if (upper_char < 'A' || upper_char > 'Z') return {};
  const KeyPair& k = THREE_SET[upper_char - 'A'];
  return shifted ? k.shifted : k.plain;
}

// Shift needs no parameter because the character already reflects it: 1 is the final ㅎ and ! is
// the final ㅈ.
LayoutEntry three_set_symbol(std::uint8_t character, std::uint8_t scan_code) {
  std::uint8_t main_scan = main_row_scan_code(character);
  // A keypad 7 arrives with scan code 71 rather than 8 and stays an ordinary digit. Characters
  // such as ; have a main_scan of 0 and skip this test.
  if (main_scan != 0 && scan_code != main_scan) return {};  // numeric keypad
  switch (character) {
    case '1': return fin(F::H);
    case '2': return fin(F::SS);
    case '3': return fin(F::B);
    case '!': return fin(F::J);
    case '4': return vowel(V::YO);
    case '5': return vowel(V::YU);
    case '6': return vowel(V::YA);
    case '7': return vowel(V::YE);
    case '8': return vowel(V::UI);
    // A second key for ㅜ, which like the one on B can take a second vowel; the / key below does
    // the same for ㅗ.
    case '9': return combining(V::U);
    case '/': return combining(V::O);
    case '0': return ini(I::K);
    case ';': return ini(I::B);
    case '\'': return ini(I::T);
    case '<': return chr('2');
    case '>': return chr('3');
    default: return {};
  }
}

}  // namespace bom
