/*
 * Turns readable strings of box-drawing characters into the code tables that line drawing looks
 * up. The work is done at compile time: each shape is searched for in its set's list, and its
 * position there gives the second byte of its code. The same position selects the shape's entry in
 * the arms string, so the shape and arms strings of a set must keep the same order. At run time
 * the functions only bring their arguments into range and index the finished tables.
 */
#include "edit/drawing/line_tables.h"

#include <string_view>

namespace bom {

namespace {

// The shapes of each set in code order, written as the box-drawing
// characters they are: the 0xD4 set follows the IBM PC codes 0xB3..0xDA,
// the 0xDB set the KS C 5601 row 6 codes 0xA1..0xE4.
constexpr std::string_view OWN_SHAPES = "│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌";
// Position is meaning here: moving or inserting a shape changes the code of those after it and
// parts them from their KS_ARMS entries.
constexpr std::string_view KS_SHAPES =
    "─│┌┐┘└├┬┤┴┼━┃┏┓┛┗┣┳┫┻╋┠┯┨┷┿┝┰┥┸╂┒┑┚┙┖┕┎┍┞┟┡┢┦┧┩┪┭┮┱┲┵┶┹┺┽┾╀╁╃╄╅╆╇╈╉╊";

// Up, down, left and right weights of the shapes above, in the same order.
constexpr std::string_view OWN_ARMS =
    "1100 1110 1120 2210 0210 0120 2220 2200 0220 2020 "  // │┤╡╢╖╕╣║╗╝
    "2010 1020 0110 1001 1011 0111 1101 0011 1111 1102 "  // ╜╛┐└┴┬├─┼╞
    "2201 2002 0202 2022 0222 2202 0022 2222 1022 2011 "  // ╟╚╔╩╦╠═╬╧╨
    "0122 0211 2001 1002 0102 0201 2211 1122 1010 0101 ";  // ╤╥╙╘╒╓╫╪┘┌
constexpr std::string_view KS_ARMS =
    "0011 1100 0101 0110 1010 1001 1101 0111 1110 1011 "  // ─│┌┐┘└├┬┤┴
    "1111 0022 2200 0202 0220 2020 2002 2202 0222 2220 "  // ┼━┃┏┓┛┗┣┳┫
    "2022 2222 2201 0122 2210 1022 1122 1102 0211 1120 "  // ┻╋┠┯┨┷┿┝┰┥
    "2011 2211 0210 0120 2010 1020 2001 1002 0201 0102 "  // ┸╂┒┑┚┙┖┕┎┍
    "2101 1201 2102 1202 2110 1210 2120 1220 0121 0112 "  // ┞┟┡┢┦┧┩┪┭┮
    "0221 0212 1021 1012 2021 2012 1121 1112 2111 1211 "  // ┱┲┵┶┹┺┽┾╀╁
    "2121 2112 1221 1212 2122 1222 2221 2212 ";           // ╃╄╅╆╇╈╉╊

// Per kind, the 81 entries in index order (up * 27 + down * 9 + left * 3 +
// right): nine groups for up, down = (0,0), (0,1), (0,2), (1,0), ... (2,2),
// each of nine entries for left, right in the same order. Where the set has
// a character with exactly the weights it stands there; the others are the
// nearest pieces the kind prefers.
constexpr std::string_view LINE_TABLE_TEXT[LINE_KINDS] = {
    "│─═───═─═" "│┌╒┐┬┐╕┌╤" "║╓╔╖╥─╗╓╦" "│└╘┘┴┘╛└╧" "│├╞┤┼┤╡├╪" "│└│┘┴┘│└╧" "║╙╚╜╨╜╝╟╩" "│┌╒┐┬┐╕┌╤" "║╟╠╢╫╢╣╟╬",
    "│─═──════" "│┌╒┐┬╒╕╕╤" "║╓╔╖╥╔╗╗╦" "│└╘┘┴╘╛╛╧" "│├╞┤┼╞╡╡╪" "│└╘┘┴╘╛╛╧" "║╙╚╜╨╚╝╝╩" "│┌╒┐┬╒╕╕╤" "║╟╠╢╫╢╣╣╬",
    "║─═───═─═" "│┌╒┐┬┐╕╕╤" "║╓╔╖╥╖╗╓╦" "│└╘┘┴┘╛└╧" "│├╞┤┼┤╡├╪" "║╓╔╖╥╖╗╓╦" "║╙╚╜╨╜╝╙╩" "║╙╚╜╨╜╝╙╩" "║╟╠╢╫╢╣╟╬",
    "║─═──════" "│┌╒┐┬╒╕╕╤" "║╓╔╖╥╔╗╗╦" "│└╘┘┴╘╛╛╧" "│├╞┤┼╞╡╡╪" "║╓╔╖╥╔╗╗╦" "║╙╚╜╨╚╝╝╩" "║╙╚╜╨╚╝╝╩" "║╟╠╢╫╠╣╣╬",
    "│─━───━─━" "│┌┍┐┬┮┑┭┯" "┃┎┏┒┰┲┓┱┳" "│└┕┘┴┶┙┵┷" "│├┝┤┼┾┥┽┿" "│┟┢┧╁╆┪╅╈" "┃┖┗┚┸┺┛┹┻" "│┞┡┦╀╄┩╃╇" "┃┠┣┨╂╊┫╉╋",
    "│─━──━━━━" "│┌┍┐┬┮┑┭┯" "┃┎┏┒┰┲┓┱┳" "│└┕┘┴┶┙┵┷" "│├┝┤┼┾┥┽┿" "│┟┢┧╁╆┪╅╈" "┃┖┗┚┸┺┛┹┻" "│┞┡┦╀╄┩╃╇" "┃┠┣┨╂╊┫╉╋",
    "│─━───━─━" "│┌┍┐┬┮┑┭┯" "┃┎┏┒┰┲┓┱┳" "│└┕┘┴┶┙┵┷" "│├┝┤┼┾┥┽┿" "┃┟┢┧╁╆┪╅╈" "┃┖┗┚┸┺┛┹┻" "┃┞┡┦╀╄┩╃╇" "┃┠┣┨╂╊┫╉╋",
    "┃─━──━━━━" "│┌┍┐┬┮┑┭┯" "┃┎┏┒┰┲┓┱┳" "│└┕┘┴┶┙┵┷" "│├┝┤┼┾┥┽┿" "┃┟┢┧╁╆┪╅╈" "┃┖┗┚┸┺┛┹┻" "┃┞┡┦╀╄┩╃╇" "┃┠┣┨╂╊┫╉╋",
};

// Per kind: top-left, top tee, top-right, left tee, cross, right tee,
// bottom-left, bottom tee, bottom-right, horizontal, vertical.
constexpr std::string_view BORDER_TEXT[LINE_KINDS] = {
    "┌┬┐├┼┤└┴┘─│", "╒╤╕╞╪╡╘╧╛═│", "╓╥╖╟╫╢╙╨╜─║", "╔╦╗╠╬╣╚╩╝═║",
    "┌┬┐├┼┤└┴┘─│", "┍┯┑┝┿┥┕┷┙━│", "┎┰┒┠╂┨┖┸┚─┃", "┏┳┓┣╋┫┗┻┛━┃",
};

// Every shape is a three-byte UTF-8 sequence (U+2500..U+257F).
constexpr int SHAPE_BYTES = 3;

// The throws in these helpers are reached only while a constexpr table is being built, where they
// stop compilation, so a mistyped table never gets into a program. This one catches text whose
// byte length cannot be a whole number of shapes.
constexpr std::size_t shape_count(std::string_view text) {
  if (text.size() % SHAPE_BYTES != 0) throw "a line shape that is not a box-drawing character";
  return text.size() / SHAPE_BYTES;
}

// n counts shapes, not bytes, and has to be below shape_count(text); the callers' loops keep it
// there.
constexpr std::string_view nth_shape(std::string_view text, std::size_t n) {
  return text.substr(n * SHAPE_BYTES, SHAPE_BYTES);
}

// The code of a shape in a set (lead byte low).
constexpr std::uint16_t code_of_shape(std::uint8_t lead, std::string_view shape) {
  const std::string_view shapes = lead == OWN_LINE_LEAD ? OWN_SHAPES : KS_SHAPES;
  // The second byte of the set's first shape; the others follow without gaps. In the 0xD4 set ┐ is
  // at position 12, so its second byte is 0xB3 + 12 = 0xBF and its code 0xBFD4.
  const int first_second = lead == OWN_LINE_LEAD ? 0xB3 : 0xA1;
  for (std::size_t i = 0; i < shape_count(shapes); ++i) {
    if (nth_shape(shapes, i) == shape) return static_cast<std::uint16_t>(lead | (first_second + i) << 8);
  }
  throw "a shape that the set does not have";
}

template <std::size_t N>
constexpr std::array<std::uint16_t, N> codes_of(std::uint8_t lead, std::string_view text) {
  // The count is checked before the loop, so a row with a shape too many or too few is refused
  // rather than cut short or read past its end.
  if (shape_count(text) != N) throw "a table of the wrong length";
  std::array<std::uint16_t, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = code_of_shape(lead, nth_shape(text, i));
  return codes;
}

template <std::size_t N>
constexpr std::array<LineArms, N> arms_of(std::string_view text) {
  // An entry is four digits and a space, five bytes, and the last entry needs its trailing space
  // too: 40 entries take 200 bytes.
  if (text.size() != N * 5) throw "an arms table of the wrong length";
  std::array<LineArms, N> arms{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view a = text.substr(i * 5, 4);
    for (char c : a)
      if (c < '0' || c > '2') throw "an arm weight outside 0..2";
    arms[i] = LineArms{static_cast<std::uint8_t>(a[0] - '0'), static_cast<std::uint8_t>(a[1] - '0'),
                       static_cast<std::uint8_t>(a[2] - '0'), static_cast<std::uint8_t>(a[3] - '0')};
  }
  return arms;
}

// Needs no shape text because the codes of a set are consecutive: 40 codes from 0xB3 end at 0xDA,
// and 68 from 0xA1 end at 0xE4.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> set_codes(std::uint8_t lead, int first_second) {
  std::array<std::uint16_t, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = static_cast<std::uint16_t>(lead | (first_second + i) << 8);
  return codes;
}

constexpr auto OWN_ARMS_TABLE = arms_of<40>(OWN_ARMS);
constexpr auto KS_ARMS_TABLE = arms_of<68>(KS_ARMS);
constexpr auto OWN_CODES = set_codes<40>(OWN_LINE_LEAD, 0xB3);
constexpr auto KS_CODES = set_codes<68>(KS_LINE_LEAD, 0xA1);

using KindTable = std::array<std::uint16_t, LINE_TABLE_ENTRIES>;
// The lead byte given for each row has to agree with line_kind_lead: kinds 0..3 use the 0xD4 set
// and 4..7 the 0xDB set. A row paired with the wrong set would fail to compile on the first shape
// that set lacks.
constexpr std::array<KindTable, LINE_KINDS> LINE_TABLES = {
    codes_of<81>(OWN_LINE_LEAD, LINE_TABLE_TEXT[0]), codes_of<81>(OWN_LINE_LEAD, LINE_TABLE_TEXT[1]),
    codes_of<81>(OWN_LINE_LEAD, LINE_TABLE_TEXT[2]), codes_of<81>(OWN_LINE_LEAD, LINE_TABLE_TEXT[3]),
    codes_of<81>(KS_LINE_LEAD, LINE_TABLE_TEXT[4]),  codes_of<81>(KS_LINE_LEAD, LINE_TABLE_TEXT[5]),
    codes_of<81>(KS_LINE_LEAD, LINE_TABLE_TEXT[6]),  codes_of<81>(KS_LINE_LEAD, LINE_TABLE_TEXT[7]),
};

using BorderRow = std::array<std::uint16_t, BORDER_PIECES>;
// The columns follow BorderPiece, so reordering either the enum or the strings means reordering
// both.
constexpr std::array<BorderRow, LINE_KINDS> BORDER_TABLE = {
    codes_of<11>(OWN_LINE_LEAD, BORDER_TEXT[0]), codes_of<11>(OWN_LINE_LEAD, BORDER_TEXT[1]),
    codes_of<11>(OWN_LINE_LEAD, BORDER_TEXT[2]), codes_of<11>(OWN_LINE_LEAD, BORDER_TEXT[3]),
    codes_of<11>(KS_LINE_LEAD, BORDER_TEXT[4]),  codes_of<11>(KS_LINE_LEAD, BORDER_TEXT[5]),
    codes_of<11>(KS_LINE_LEAD, BORDER_TEXT[6]),  codes_of<11>(KS_LINE_LEAD, BORDER_TEXT[7]),
};

// Keeps the table index valid for a kind out of range: -1 becomes 0 and 8 becomes 7.
int clamp_kind(int kind) { return kind < 0 ? 0 : kind >= LINE_KINDS ? LINE_KINDS - 1 : kind; }

}  // namespace

// The range tests come before the subtraction, so the index always falls inside the table. For
// 0xC5D4 the second byte 0xC5 gives position 18, which is ┼ with arms 1, 1, 1, 1. A code outside
// both ranges yields four zero weights, which callers can treat as nothing to join.
LineArms line_char_arms(std::uint16_t code) {
  const std::uint8_t lead = code & 0xFF, second = code >> 8;
  if (lead == OWN_LINE_LEAD && second >= 0xB3 && second <= 0xDA) return OWN_ARMS_TABLE[second - 0xB3];
  if (lead == KS_LINE_LEAD && second >= 0xA1 && second <= 0xE4) return KS_ARMS_TABLE[second - 0xA1];
  return LineArms{};
}

std::uint16_t line_table_entry(int kind, int index) {
  // An index off the table falls back to entry 0, the one for no arms, instead of to the nearest
  // entry.
  if (index < 0 || index >= LINE_TABLE_ENTRIES) index = 0;
  return LINE_TABLES[clamp_kind(kind)][index];
}

// Weights above 2 are cut to 2 first, because the index is a base-3 number: a left weight of 3
// would add 9 and be taken for a down arm. Up 1, down 1, left 0, right 1 gives 27 + 9 + 0 + 1 =
// 37, which is ├ for kind 0.
std::uint16_t line_table_char(int kind, LineArms weights) {
  auto clamp = [](std::uint8_t w) { return static_cast<std::uint8_t>(w > 2 ? 2 : w); };
  const LineArms w{clamp(weights.up), clamp(weights.down), clamp(weights.left), clamp(weights.right)};
  return line_table_entry(kind, line_table_index(w));
}

std::uint16_t border_char(int kind, int piece) {
  // An unknown piece becomes the cross, while an unknown kind is clamped to the nearest one.
  if (piece < 0 || piece >= BORDER_PIECES) piece = BORDER_CROSS;
  return BORDER_TABLE[clamp_kind(kind)][piece];
}

// Both functions return references to constant tables that last for the whole program, so callers
// may keep them.
const std::array<std::uint16_t, 40>& own_line_chars() { return OWN_CODES; }
const std::array<std::uint16_t, 68>& ks_line_chars() { return KS_CODES; }

}  // namespace bom
