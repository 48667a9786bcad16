// The line-drawing tables checked against sources of their own: each code is
// turned into its Unicode character by the C library's converters (IBM437
// for the 0xD4 set, whose second bytes are the PC's box-drawing codes, JOHAB
// for the 0xDB set), and the character's arms are read from its Unicode
// name ("BOX DRAWINGS DOWN SINGLE AND RIGHT DOUBLE"). Every arm of every
// line character, every table entry that has an exact character and every
// border piece is then compared, so a wrong entry cannot hide.

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chars/johab_chars.h"
#include "edit/drawing/line_tables.h"

namespace bom {
namespace {

char32_t convert(const char* charset, std::string bytes) {
  iconv_t cd = iconv_open("UTF-32LE", charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char32_t out[4] = {};
  char* in = bytes.data();
  std::size_t in_left = bytes.size();
  char* out_ptr = reinterpret_cast<char*>(out);
  std::size_t out_left = sizeof out;
  const std::size_t r = iconv(cd, &in, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || in_left != 0 || sizeof out - out_left != 4) return 0;
  return out[0];
}

// The Unicode character of a line character, by the C library.
char32_t unicode_of(std::uint16_t code) {
  const std::uint8_t lead = code & 0xFF, second = code >> 8;
  if (lead == OWN_LINE_LEAD) return convert("IBM437", std::string(1, static_cast<char>(second)));
  return convert("JOHAB", std::string{static_cast<char>(lead), static_cast<char>(second)});
}

const std::map<char32_t, std::string>& box_names() {
  static const std::map<char32_t, std::string> names = [] {
    std::map<char32_t, std::string> m;
    std::ifstream in("/usr/share/unicode/UnicodeData.txt");
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t semi = line.find(';');
      const char32_t cp = static_cast<char32_t>(std::stoul(line.substr(0, semi), nullptr, 16));
      if (cp < 0x2500 || cp > 0x257F) continue;
      m[cp] = line.substr(semi + 1, line.find(';', semi + 1) - semi - 1);
    }
    return m;
  }();
  return names;
}

// Arms from a name such as "BOX DRAWINGS UP HEAVY AND DOWN HORIZONTAL LIGHT":
// a weight after directions applies to them; a weight first applies to all
// directions that follow it.
std::optional<LineArms> arms_from_name(const std::string& name) {
  const std::string prefix = "BOX DRAWINGS ";
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  std::istringstream words(name.substr(prefix.size()));
  LineArms a;
  std::vector<std::uint8_t*> pending;
  int leading = 0;
  std::string w;
  while (words >> w) {
    int weight = w == "LIGHT" || w == "SINGLE" ? 1 : w == "HEAVY" || w == "DOUBLE" ? 2 : 0;
    if (weight) {
      if (pending.empty()) leading = weight;
      for (std::uint8_t* arm : pending) *arm = static_cast<std::uint8_t>(weight);
      pending.clear();
      continue;
    }
    std::vector<std::uint8_t*> arms;
    if (w == "UP") arms = {&a.up};
    else if (w == "DOWN") arms = {&a.down};
    else if (w == "LEFT") arms = {&a.left};
    else if (w == "RIGHT") arms = {&a.right};
    else if (w == "VERTICAL") arms = {&a.up, &a.down};
    else if (w == "HORIZONTAL") arms = {&a.left, &a.right};
    else if (w == "AND") continue;
    else return std::nullopt;
    for (std::uint8_t* arm : arms) {
      if (leading) *arm = static_cast<std::uint8_t>(leading);
      else pending.push_back(arm);
    }
  }
  if (!pending.empty()) return std::nullopt;
  return a;
}

std::optional<LineArms> unicode_arms(std::uint16_t code) {
  const char32_t cp = unicode_of(code);
  auto it = box_names().find(cp);
  if (it == box_names().end()) return std::nullopt;
  return arms_from_name(it->second);
}

std::string describe(std::uint16_t code) {
  std::ostringstream s;
  s << std::hex << int(code & 0xFF) << " " << int(code >> 8) << " (U+" << int(unicode_of(code)) << ")";
  return s.str();
}

std::string text(LineArms a) {
  return std::to_string(a.up) + std::to_string(a.down) + std::to_string(a.left) + std::to_string(a.right);
}

std::vector<std::uint16_t> set_of_kind(int kind) {
  if (line_kind_lead(kind) == OWN_LINE_LEAD) return {own_line_chars().begin(), own_line_chars().end()};
  return {ks_line_chars().begin(), ks_line_chars().end()};
}

TEST(LineTables, TheNameParserReadsTheForms) {
  ASSERT_FALSE(box_names().empty()) << "UnicodeData.txt (package unicode-data) is needed";
  EXPECT_EQ(text(*arms_from_name("BOX DRAWINGS LIGHT DOWN AND RIGHT")), "0101");
  EXPECT_EQ(text(*arms_from_name("BOX DRAWINGS DOWN LIGHT AND RIGHT HEAVY")), "0102");
  EXPECT_EQ(text(*arms_from_name("BOX DRAWINGS UP HEAVY AND DOWN HORIZONTAL LIGHT")), "2111");
  EXPECT_EQ(text(*arms_from_name("BOX DRAWINGS VERTICAL SINGLE AND HORIZONTAL DOUBLE")), "1122");
  EXPECT_FALSE(arms_from_name("BOX DRAWINGS LIGHT DOUBLE DASH HORIZONTAL"));
}

TEST(LineTables, EveryLineCharacterHasTheArmsOfItsShape) {
  int checked = 0;
  for (int kind : {0, 4}) {
    for (std::uint16_t code : set_of_kind(kind)) {
      EXPECT_TRUE(is_line_char(code)) << describe(code);
      const std::optional<LineArms> expected = unicode_arms(code);
      ASSERT_TRUE(expected) << describe(code) << " has no box-drawing name";
      EXPECT_EQ(text(line_char_arms(code)), text(*expected)) << describe(code);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 40 + 68);
  EXPECT_TRUE(line_char_arms(0xB2D4).empty());
  EXPECT_TRUE(line_char_arms(0xE5DB).empty());
  EXPECT_TRUE(line_char_arms(0x6188).empty());  // a syllable
}

TEST(LineTables, EachSetHasOneCharacterPerShape) {
  for (int kind : {0, 4}) {
    std::map<std::string, int> seen;
    for (std::uint16_t code : set_of_kind(kind)) ++seen[text(line_char_arms(code))];
    for (const auto& [arms, n] : seen) EXPECT_EQ(n, 1) << arms;
  }
}

// Where the kind's set has a character with exactly the weights of an entry,
// the entry is that character; every other entry is a character of the set.
TEST(LineTables, EveryEntryWithAnExactCharacterHoldsIt) {
  for (int kind = 0; kind < LINE_KINDS; ++kind) {
    std::map<int, std::uint16_t> exact;
    for (std::uint16_t code : set_of_kind(kind)) exact[line_table_index(*unicode_arms(code))] = code;
    int exact_entries = 0;
    for (int index = 0; index < LINE_TABLE_ENTRIES; ++index) {
      const std::uint16_t entry = line_table_entry(kind, index);
      EXPECT_EQ(entry & 0xFF, line_kind_lead(kind)) << "kind " << kind + 1 << " entry " << index;
      EXPECT_TRUE(is_line_char(entry)) << "kind " << kind + 1 << " entry " << index;
      const auto it = exact.find(index);
      if (it == exact.end()) continue;
      ++exact_entries;
      EXPECT_EQ(entry, it->second) << "kind " << kind + 1 << " entry " << index << " weights "
                                   << index / 27 << index / 9 % 3 << index / 3 % 3 << index % 3 << ": has "
                                   << describe(entry) << ", the set's character is " << describe(it->second);
    }
    // Every shape of the set has its entry (the set holds nothing else).
    EXPECT_EQ(exact_entries, static_cast<int>(set_of_kind(kind).size())) << "kind " << kind + 1;
  }
}

TEST(LineTables, BorderPiecesHaveTheArmsOfTheirPlaces) {
  for (int kind = 0; kind < LINE_KINDS; ++kind) {
    const std::uint8_t h = horizontal_weight(kind), v = vertical_weight(kind);
    const LineArms places[BORDER_PIECES] = {
        {0, v, 0, h}, {0, v, h, h}, {0, v, h, 0}, {v, v, 0, h}, {v, v, h, h}, {v, v, h, 0},
        {v, 0, 0, h}, {v, 0, h, h}, {v, 0, h, 0}, {0, 0, h, h}, {v, v, 0, 0},
    };
    for (int piece = 0; piece < BORDER_PIECES; ++piece) {
      const std::uint16_t code = border_char(kind, piece);
      EXPECT_EQ(code & 0xFF, line_kind_lead(kind)) << kind;
      ASSERT_TRUE(unicode_arms(code)) << describe(code);
      EXPECT_EQ(text(*unicode_arms(code)), text(places[piece])) << "kind " << kind + 1 << " piece " << piece;
      // The table of the kind draws the same piece for those weights.
      EXPECT_EQ(line_table_char(kind, places[piece]), code) << "kind " << kind + 1 << " piece " << piece;
    }
  }
}

TEST(LineTables, KindsDrawWithTheirSetsAndWeights) {
  const int expected[LINE_KINDS][3] = {{0xD4, 1, 1}, {0xD4, 2, 1}, {0xD4, 1, 2}, {0xD4, 2, 2},
                                       {0xDB, 1, 1}, {0xDB, 2, 1}, {0xDB, 1, 2}, {0xDB, 2, 2}};
  for (int kind = 0; kind < LINE_KINDS; ++kind) {
    EXPECT_EQ(line_kind_lead(kind), expected[kind][0]);
    EXPECT_EQ(horizontal_weight(kind), expected[kind][1]);
    EXPECT_EQ(vertical_weight(kind), expected[kind][2]);
  }
  // No arms at all: a vertical line of the kind's vertical weight.
  EXPECT_EQ(unicode_of(line_table_entry(0, 0)), U'│');
  EXPECT_EQ(unicode_of(line_table_entry(3, 0)), U'║');
  EXPECT_EQ(unicode_of(line_table_entry(7, 0)), U'┃');
}

}  // namespace
}  // namespace bom
