#pragma once
// Reading a file's bytes in each of the four file codes at once, a piece at a
// time as they stream through a buffer: for each code whether every byte is
// valid in it, and how much the characters that reading gives look like real
// text. Validity alone cannot tell the codes apart (about 1008 Johab
// syllables are valid UTF-8, most Johab text is valid CP949, short Wansung
// text is often valid Johab), so each reading is also scored by what Korean
// text is made of: the 2350 common syllables, Hangul beside Hangul rather
// than inside Latin words, few Hanja and symbols, line drawing in runs; and
// for UTF-8, accented letters inside Latin words.
#include <array>
#include <cstddef>
#include <cstdint>

namespace bom {

// The codes in the file_code setting's numbering.
inline constexpr int CODE_READING_COUNT = 4;

class CodeReadings {
 public:
  void feed(const std::uint8_t* bytes, std::size_t n);
  // Closes the readings once every byte was fed (a pair or sequence cut by
  // the end makes its reading invalid).
  void finish();

  bool valid(int code) const { return reading(code).valid; }
  // Scores are kept while two readings or more that can differ are valid;
  // once one is left it wins whatever its score, and scores stay as they are.
  long score(int code) const { return reading(code).score; }
  bool any_high_byte() const { return any_high_byte_; }

  // The most plausible valid reading, `preferred` winning a tie; -1 when no
  // reading is valid.
  int best(int preferred) const;

  // What a character counts as.
  enum class Kind : std::uint8_t {
    kAscii,          // a byte below 0x80 (the kinds below are characters of two bytes or more)
    kAsciiLetter,    // A..Z, a..z
    kCommonSyllable, // one of the 2350 Hangul syllables of KS X 1001
    kOtherSyllable,  // any other modern syllable
    kLetter,         // a lone Hangul letter or an incomplete syllable
    kLineDrawing,
    kSymbol,
    kHanja,
    kLatinLetter,    // UTF-8: a Latin letter beyond ASCII
    kGreekLetter,    // UTF-8
    kCyrillicLetter, // UTF-8
    kLatinSymbol,    // UTF-8: U+00A0..U+00BF and the signs × ÷ (° © « » …)
    kOther,          // UTF-8: punctuation, other scripts, emoji
  };

 private:
  struct Reading {
    bool valid = true;
    long score = 0;
    std::uint8_t lead = 0;    // a pair's lead byte still waiting for its second
    int need = 0;             // UTF-8 continuation bytes still due
    std::uint32_t code_point = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the next continuation byte
    Kind before = Kind::kAscii;   // the character before `current`
    Kind current = Kind::kAscii;  // the last character, scored once its right neighbour is known
  };

  // CP949 reads KS text exactly as Wansung does: until a pair is valid in
  // CP949 alone, its reading is the Wansung one.
  const Reading& reading(int code) const;
  void part_cp949_from_wansung();
  int distinct_valid_readings() const;
  // Validity alone, once scores no longer matter: the rest of the bytes.
  void check_validity(const std::uint8_t* bytes, std::size_t n);
  void take_byte(std::uint8_t byte);
  void take_pair_byte(int code, std::uint8_t byte);
  void take_utf8_byte(std::uint8_t byte);
  void put(Reading& r, Kind next);

  std::array<Reading, CODE_READING_COUNT> readings_{};
  bool any_high_byte_ = false;
  bool cp949_is_wansung_ = true;
  bool scoring_ = true;
};

}  // namespace bom
