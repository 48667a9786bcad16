// The conversion against a plain, step-by-step statement of the rules
// (bisection of SyllableTable, row arithmetic), the edge cases of the rules,
// and the buffer walk.

#include "chars/ks_conversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace bom {
namespace {

struct Pair {
  std::uint8_t a, b;
  bool operator==(const Pair&) const = default;
};

std::string hex(Pair p) {
  char s[8];
  std::snprintf(s, sizeof s, "%02X %02X", p.a, p.b);
  return s;
}

Pair from_code(std::uint16_t code) { return {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)}; }

unsigned low_half_to_ks(unsigned b) { return b > 0x90 ? b + 0x5E : b + 0x70; }
unsigned ks_to_low_half(unsigned b) { return b > 0xEE ? b - 0x5E : b - 0x70; }

// Johab to Wansung exactly as the rules state it, with the bisection.
Pair reference_to_wansung(Pair in) {
  unsigned a = in.a, b = in.b;
  auto byte = [](unsigned v) { return static_cast<std::uint8_t>(v & 0xFF); };
  // Our departures from plain row arithmetic: first bytes 0xFB and above
  // would wrap to a byte below 0x80 and break the pair, so they fall back;
  // and so do second bytes no Johab symbol or Hanja has, which it would
  // turn into a NUL, CR, LF or 0x1A.
  if (a >= 0xFB) return {0xA1, 0xA1};
  const bool symbol_second = (b >= 0x31 && b <= 0x7E) || (b >= 0x91 && b <= 0xFE);
  if ((a >= 0xE0 || (a >= 0xD9 && a <= 0xDE)) && !symbol_second) return {0xA1, 0xA1};
  if (a >= 0xE0) {
    if (b > 0xA0) return {byte(2 * (a - 0xE0) + 0xCB), byte(b)};
    return {byte(2 * (a - 0xE0) + 0xCA), byte(low_half_to_ks(b))};
  }
  if (a == 0xD4) return from_code(GraphicKsTable[b & 0x7F]);
  if (a >= 0xD9 && a <= 0xDE) {
    if (b > 0xA0) return {byte(2 * (a - 0xD9) + 0xA2), byte(b)};
    return {byte(2 * (a - 0xD9) + 0xA1), byte(low_half_to_ks(b))};
  }
  unsigned value = a * 256 + b;
  int low = 0, high = SYLLABLE_COUNT - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    if (SyllableTable[middle] == value) return {byte(0xB0 + middle / 94), byte(0xA1 + middle % 94)};
    if (SyllableTable[middle] < value)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return {0xA1, 0xA1};
}

// Wansung to Johab as the rules state it; nullopt-like flag for the cells the
// rules leave open (outside the syllable cells of rows 0xAD..0xC9).
struct ReferenceJohab {
  bool defined;
  Pair pair;
};

ReferenceJohab reference_to_johab(Pair in) {
  int a = in.a;
  unsigned b = in.b;
  auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
  if (b < 0xA1 || b > 0xFE || a < 0xA1) return {false, {}};
  if (a >= 0xCA) return {true, {byte((a - 0xCA) / 2 + 0xE0), byte(a % 2 == 0 ? ks_to_low_half(b) : b)}};
  if (a <= 0xAC) return {true, {byte((a - 0xA1) / 2 + 0xD9), byte(a % 2 == 1 ? ks_to_low_half(b) : b)}};
  if (a >= 0xB0 && a <= 0xC8 && b >= 0xA1 && b <= 0xFE)
    return {true, from_code(SyllableTable[(a - 0xB0) * 94 + (b - 0xA1)])};
  return {false, {}};
}

Pair to_wansung(Pair p) {
  std::uint8_t bytes[2] = {p.a, p.b};
  johab_to_wansung(bytes);
  return {bytes[0], bytes[1]};
}

Pair to_johab(Pair p) {
  std::uint8_t bytes[2] = {p.a, p.b};
  wansung_to_johab(bytes);
  return {bytes[0], bytes[1]};
}

TEST(KsConversion, SyllableTableAscendsFromFirstToLastSyllable) {
  EXPECT_EQ(SyllableTable.front(), 0x8861);  // 가
  EXPECT_EQ(SyllableTable.back(), 0xD3B7);   // 힝
  for (std::size_t i = 1; i < SYLLABLE_COUNT; ++i) ASSERT_LT(SyllableTable[i - 1], SyllableTable[i]) << i;
  // Every entry is a well-formed syllable: initial, medial and final fields in range.
  for (std::uint16_t code : SyllableTable) {
    unsigned initial = (code >> 10) & 0x1F, medial = (code >> 5) & 0x1F, final = code & 0x1F;
    ASSERT_TRUE(initial >= 2 && initial <= 20 && medial >= 3 && medial <= 29 && final >= 1 && final <= 29) << code;
  }
}

TEST(KsConversion, FastPathMatchesTheRulesForEveryJohabWord) {
  int mismatches = 0;
  for (unsigned code = 0x8000; code <= 0xFFFF; ++code) {
    Pair in = from_code(static_cast<std::uint16_t>(code));
    Pair expected = reference_to_wansung(in);
    Pair got = to_wansung(in);
    EXPECT_EQ(from_code(wansung_of_johab(static_cast<std::uint16_t>(code))), got);
    if (got != expected && ++mismatches <= 10) ADD_FAILURE() << hex(in) << ": " << hex(got) << " expected " << hex(expected);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(KsConversion, FastPathMatchesTheRulesForEveryWansungWord) {
  int mismatches = 0;
  for (unsigned code = 0x8000; code <= 0xFFFF; ++code) {
    Pair in = from_code(static_cast<std::uint16_t>(code));
    ReferenceJohab expected = reference_to_johab(in);
    Pair got = to_johab(in);
    EXPECT_EQ(from_code(johab_of_wansung(static_cast<std::uint16_t>(code))), got);
    // Codes outside the syllable cells of the syllable rows become the full-width space.
    Pair want = expected.defined ? expected.pair : from_code(JOHAB_FALLBACK);
    if (got != want && ++mismatches <= 10) ADD_FAILURE() << hex(in) << ": " << hex(got) << " expected " << hex(want);
  }
  EXPECT_EQ(mismatches, 0);
}

struct CodeCase {
  Pair johab;
  Pair wansung;
  bool comes_back;  // Wansung to Johab gives the Johab code again
};

TEST(KsConversion, EdgeCodes) {
  const CodeCase cases[] = {
      {{0x88, 0x61}, {0xB0, 0xA1}, true},   // 가
      {{0xD3, 0xB7}, {0xC8, 0xFE}, true},   // 힝
      {{0xD0, 0x65}, {0xC7, 0xD1}, true},   // 한
      {{0xD9, 0x31}, {0xA1, 0xA1}, true},   // full-width space, low half of the first symbol row
      {{0xD9, 0xA1}, {0xA2, 0xA1}, true},
      {{0xE0, 0x31}, {0xCA, 0xA1}, true},   // first Hanja
      {{0xE0, 0xA1}, {0xCB, 0xA1}, true},
      {{0xF9, 0xFE}, {0xFD, 0xFE}, true},   // last Hanja
      {{0xFA, 0x31}, {0xFE, 0xA1}, true},   // the user-defined KS row
      {{0xFA, 0xA1}, {0xFF, 0xA1}, true},
      {{0xFB, 0x31}, {0xA1, 0xA1}, false},  // would wrap to 0x00 0xA1
      {{0xFF, 0xFE}, {0xA1, 0xA1}, false},
      {{0xDA, 0xA1}, {0xA4, 0xA1}, true},   // the KS letter row in its symbol position
      {{0xDB, 0xA1}, {0xA6, 0xA1}, true},   // KS box drawing ─
      {{0xD4, 0x80}, {0xA1, 0xA1}, false},  // graphic characters
      {{0xD4, 0xFF}, {0xA1, 0xA1}, false},
      {{0xD4, 0xC4}, {0xA6, 0xA1}, false},
      {{0xD4, 0xB3}, {0xA6, 0xA2}, false},
      {{0xD4, 0xA0}, {0xEC, 0xED}, false},  // 日
      {{0x88, 0x41}, {0xA1, 0xA1}, false},  // lone letter ㄱ
      {{0x80, 0x00}, {0xA1, 0xA1}, false},  // below the first syllable
      {{0x88, 0x60}, {0xA1, 0xA1}, false},
      {{0xD3, 0xB8}, {0xA1, 0xA1}, false},  // above the last syllable
      {{0xD8, 0x61}, {0xA1, 0xA1}, false},
      {{0xDF, 0xA1}, {0xA1, 0xA1}, false},
      {{0x88, 0x64}, {0xA1, 0xA1}, false},  // a syllable that KS C 5601 lacks
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(to_wansung(c.johab), c.wansung) << hex(c.johab);
    if (c.comes_back) {
      EXPECT_EQ(to_johab(c.wansung), c.johab) << hex(c.wansung);
    }
  }
}

TEST(KsConversion, GraphicCharactersComeBackAsOrdinaryCodes) {
  EXPECT_EQ(to_johab(to_wansung({0xD4, 0xB3})), (Pair{0xDB, 0xA2}));
  for (unsigned b = 0; b < 256; ++b) {
    Pair back = to_johab(to_wansung({0xD4, static_cast<std::uint8_t>(b)}));
    EXPECT_NE(back.a, 0xD4) << b;
    EXPECT_TRUE(back.a >= 0xD9) << b;  // a symbol or a Hanja
  }
}

TEST(KsConversion, EveryDefinedKsRowRoundTrips) {
  auto round_trips = [](unsigned first_row, unsigned last_row) {
    for (unsigned a = first_row; a <= last_row; ++a)
      for (unsigned b = 0xA1; b <= 0xFE; ++b) {
        Pair ks{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
        ASSERT_EQ(to_wansung(to_johab(ks)), ks) << hex(ks) << " via " << hex(to_johab(ks));
      }
  };
  round_trips(0xA1, 0xAC);  // symbols
  round_trips(0xB0, 0xC8);  // syllables
  round_trips(0xCA, 0xFD);  // Hanja
}

TEST(KsConversion, CodesOutsideTheSyllableCellsBecomeTheFullWidthSpace) {
  // First bytes below the KS rows (a Johab file read as Wansung holds many)
  // would have given first bytes no Johab code has.
  for (Pair ks : {Pair{0xAD, 0xA1}, Pair{0xAF, 0xFE}, Pair{0xC9, 0xA1}, Pair{0xB0, 0xA0}, Pair{0xB0, 0x41},
                  Pair{0xC8, 0xFF}, Pair{0xB5, 0x00}, Pair{0x98, 0xAF}, Pair{0x80, 0xA1}, Pair{0xA0, 0xFE}})
    EXPECT_EQ(to_johab(ks), from_code(JOHAB_FALLBACK)) << hex(ks);
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

TEST(KsConversion, BufferWalk) {
  struct Case {
    std::vector<std::uint8_t> johab, wansung;
    bool round_trips;
  };
  const Case cases[] = {
      {bytes({0x41, 0x88, 0x61, 0x0D, 0x0A}), bytes({0x41, 0xB0, 0xA1, 0x0D, 0x0A}), true},
      // A Johab second byte may look like a letter: it is converted with its lead byte.
      {bytes({0xB0, 0x41, 0x41}), bytes({0xA1, 0xA1, 0x41}), false},
      {bytes({0xD0, 0x65, 0x8B, 0x69, 0x20, 0xE0, 0x31}), bytes({0xC7, 0xD1, 0xB1, 0xDB, 0x20, 0xCA, 0xA1}), true},
      {bytes({}), bytes({}), true},
  };
  for (const Case& c : cases) {
    auto buffer = c.johab;
    text_to_wansung(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, c.wansung);
    if (!c.round_trips) continue;
    text_to_johab(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, c.johab);
  }
}

TEST(KsConversion, LeadByteInTheLastPositionIsLeftAndNothingBeyondIsTouched) {
  auto buffer = bytes({0x41, 0x88, 0x61, 0x88, 0x61});
  text_to_wansung(buffer.data(), 4);  // the second 가 is cut by the length
  EXPECT_EQ(buffer, bytes({0x41, 0xB0, 0xA1, 0x88, 0x61}));
  text_to_johab(buffer.data(), 4);
  EXPECT_EQ(buffer, bytes({0x41, 0x88, 0x61, 0x88, 0x61}));
}

// The buffer walk pairs bytes from the start, 64 at a time: runs of high
// bytes of every length, across block ends, and every buffer length near the
// block size.
std::vector<std::uint8_t> walk_by_reference(std::vector<std::uint8_t> text, std::size_t length) {
  for (std::size_t i = 0; i < length;) {
    if (text[i] < 0x80) {
      ++i;
    } else if (i + 1 < length) {
      Pair p = reference_to_wansung({text[i], text[i + 1]});
      text[i] = p.a;
      text[i + 1] = p.b;
      i += 2;
    } else {
      break;
    }
  }
  return text;
}

TEST(KsConversion, BufferMatchesCharacterByCharacterConversion) {
  std::mt19937 random(1234);
  std::vector<std::uint8_t> text(100000);
  for (auto& byte : text) byte = static_cast<std::uint8_t>(random());
  auto expected = walk_by_reference(text, text.size());
  text_to_wansung(text.data(), text.size());
  EXPECT_EQ(text, expected);

  for (std::size_t length = 0; length <= 200; ++length) {
    for (int high_share : {10, 50, 90, 100}) {
      std::vector<std::uint8_t> buffer(length + 1);
      for (auto& byte : buffer)
        byte = static_cast<std::uint8_t>(static_cast<int>(random() % 100) < high_share ? 0x80 | random() : random() & 0x7F);
      buffer[length] = 0x88;  // just beyond the length: must stay
      auto want = walk_by_reference(buffer, length);
      text_to_wansung(buffer.data(), length);
      ASSERT_EQ(buffer, want) << "length " << length << ", high bytes " << high_share << "%";
    }
  }
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

// A Wansung code outside the KS cells is read as the full-width space, the
// same character a Johab code without a Wansung form is written as.
TEST(KsConversionFallback, BothWaysTheFallbackIsTheFullWidthSpace) {
  EXPECT_EQ(wansung_of_johab(JOHAB_FALLBACK), WANSUNG_FALLBACK);
  EXPECT_EQ(johab_of_wansung(WANSUNG_FALLBACK), JOHAB_FALLBACK);
}

}  // namespace
}  // namespace bom
