/*
 * Decodes three font formats into 8x16 and 16x16 bitmaps that can then be looked up by character
 * or encoding. Each font constructor does all the parsing and throws if it cannot open its file;
 * the lookups only search the finished containers and give nullopt for a missing glyph. PCF and
 * PSF files are first loaded whole through read_maybe_gzip, while .hex text is read line by line.
 * PCF parsing runs through PcfReader, whose position and byte order carry over from one read to
 * the next, so begin_table has to come before the fields of a table.
 */
#include "source_fonts.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fontgen {

std::vector<std::uint8_t> read_maybe_gzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files unchanged too
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  int got;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // gzread returns 0 at the end and a negative number on an error. The result is noted first so
  // that the file is closed on both paths before the throw.
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// ---- GNU Unifont .hex: "CODE:HEXBITS", 32 digits for 8x16, 64 for 16x16.

HexFont::HexFont(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string line;
  while (std::getline(in, line)) {
    // Lines without a colon carry no glyph and are skipped. A code or bit string that is not
    // hexadecimal makes std::stoul throw, which ends the load.
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const char32_t c = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    const std::string bits = line.substr(colon + 1);
    // Byte k is digits 2k and 2k+1, so k = 1 reads the third and fourth digit.
    auto byte_at = [&](std::size_t k) { return static_cast<std::uint8_t>(std::stoul(bits.substr(2 * k, 2), nullptr, 16)); };
    // The longer form is tested first, since 64 digits would also pass the test for 32. Using >=
    // lets a trailing carriage return through; shorter lines are dropped. If a code occurs twice,
    // the later line of the same width replaces the earlier.
    if (bits.size() >= 64) {
      Wide g;
      // Two bytes make one row with the first byte on the left: "0FF0" becomes 0x0FF0, eight set
      // pixels in the middle.
      for (int y = 0; y < 16; ++y) g.rows[y] = static_cast<std::uint16_t>((byte_at(2 * y) << 8) | byte_at(2 * y + 1));
      wide_[c] = g;
    } else if (bits.size() >= 32) {
      Narrow g;
      for (int y = 0; y < 16; ++y) g.rows[y] = byte_at(y);
      narrow_[c] = g;
    }
  }
}

std::optional<Wide> HexFont::wide(char32_t c) const {
  auto it = wide_.find(c);
  if (it == wide_.end()) return std::nullopt;
  return it->second;
}

std::optional<Narrow> HexFont::narrow(char32_t c) const {
  auto it = narrow_.find(c);
  if (it == narrow_.end()) return std::nullopt;
  return it->second;
}

std::optional<Wide> HexFont::any_wide(char32_t c) const {
  if (auto w = wide(c)) return w;
  if (auto n = narrow(c)) {
    Wide g;
    // Shifting by 4 leaves four blank columns on each side: a full row 0xFF becomes 0x0FF0.
    for (int y = 0; y < 16; ++y) g.rows[y] = static_cast<std::uint16_t>(n->rows[y] << 4);
    return g;
  }
  return std::nullopt;
}

// ---- X11 PCF.

namespace {

// The table types are single bits matched against the table of contents. PCF_COMPRESSED_METRICS is
// different: it is compared with the upper bits of a format word.
constexpr std::uint32_t PCF_ACCELERATORS = 1 << 1;
constexpr std::uint32_t PCF_METRICS = 1 << 2;
constexpr std::uint32_t PCF_BITMAPS = 1 << 3;
constexpr std::uint32_t PCF_BDF_ENCODINGS = 1 << 5;
constexpr std::uint32_t PCF_BDF_ACCELERATORS = 1 << 8;
constexpr std::uint32_t PCF_COMPRESSED_METRICS = 0x100;

// A cursor over the file bytes that applies the current table's byte order. It keeps a reference,
// so the vector must outlive it. seek accepts any position; the bounds check happens in u8,
// through which every multi-byte read passes.
class PcfReader {
 public:
  explicit PcfReader(const std::vector<std::uint8_t>& data) : data_(data) {}

  void seek(std::size_t at) { pos_ = at; }
  std::size_t pos() const { return pos_; }
  // Each table starts with its format word (always least significant byte
  // first), which gives the byte order of the rest of the table.
  std::uint32_t begin_table(std::size_t at) {
    seek(at);
    // The byte order of the previous table must be cleared before the format word is read, or a
    // table following a big-endian one would have its format misread.
    msb_ = false;
    const std::uint32_t format = u32();
    msb_ = (format & 4) != 0;
    return format;
  }
  std::uint8_t u8() {
    if (pos_ >= data_.size()) throw std::runtime_error("PCF file too short");
    return data_[pos_++];
  }
  std::uint32_t u32() {
    // A braced list is evaluated left to right, so b[0] is the first byte in the file.
    std::uint32_t b[4] = {u8(), u8(), u8(), u8()};
    return msb_ ? (b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]) : (b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0]);
  }
  std::int16_t s16() {
    std::uint16_t b0 = u8(), b1 = u8();
    return static_cast<std::int16_t>(msb_ ? (b0 << 8 | b1) : (b1 << 8 | b0));
  }
  void set_lsb() { msb_ = false; }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t pos_ = 0;
  bool msb_ = false;
};

struct PcfMetric {
  int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

// Mirrors a byte, so bit 0 goes to bit 7: 0x06 becomes 0x60.
std::uint8_t reverse_bits(std::uint8_t b) {
  std::uint8_t r = 0;
  for (int k = 0; k < 8; ++k) r = static_cast<std::uint8_t>(r | (((b >> k) & 1) << (7 - k)));
  return r;
}

}  // namespace

PcfFont::PcfFont(const std::string& path) {
  const std::vector<std::uint8_t> data = read_maybe_gzip(path);
  PcfReader r(data);
  if (data.size() < 8 || data[0] != 1 || data[1] != 'f' || data[2] != 'c' || data[3] != 'p')
    throw std::runtime_error(path + " is not a PCF font");
  r.seek(4);
  // The reader starts out least significant byte first, which is the order of the table count and
  // the table of contents.
  const std::uint32_t tables = r.u32();
  struct Table {
    std::uint32_t type, format, size, offset;
  };
  std::map<std::uint32_t, Table> toc;
  for (std::uint32_t t = 0; t < tables; ++t) {
    // The braces fix the order of the four reads to that of the struct's fields.
    Table e{r.u32(), r.u32(), r.u32(), r.u32()};
    toc[e.type] = e;
  }
  for (std::uint32_t needed : {PCF_METRICS, PCF_BITMAPS, PCF_BDF_ENCODINGS})
    if (!toc.count(needed)) throw std::runtime_error(path + " lacks a PCF table");

  // These defaults apply when the file has neither accelerator table. They add up to 16, which
  // makes box_shift 0.
  int font_ascent = 14, font_descent = 2;
  const std::uint32_t accel = toc.count(PCF_BDF_ACCELERATORS) ? PCF_BDF_ACCELERATORS : PCF_ACCELERATORS;
  if (toc.count(accel)) {
    r.begin_table(toc[accel].offset);
    // Eight one-byte fields precede the ascent and descent and have to be stepped over.
    for (int k = 0; k < 8; ++k) r.u8();
    font_ascent = static_cast<int>(r.u32());
    font_descent = static_cast<int>(r.u32());
  }

  std::vector<PcfMetric> metrics;
  {
    const std::uint32_t format = r.begin_table(toc[PCF_METRICS].offset);
    const bool compressed = (format & 0xFFFFFF00u) == PCF_COMPRESSED_METRICS;
    // Compressed metrics have a 16-bit count. The unsigned cast keeps counts above 32767 from
    // turning negative.
    const std::size_t count = compressed ? static_cast<std::uint16_t>(r.s16()) : r.u32();
    metrics.resize(count);
    for (auto& m : metrics) {
      if (compressed) {
        // Compressed values are stored with 0x80 added: 0x85 means 5 and 0x7E means -2.
        m.left = r.u8() - 0x80;
        m.right = r.u8() - 0x80;
        m.width = r.u8() - 0x80;
        m.ascent = r.u8() - 0x80;
        m.descent = r.u8() - 0x80;
      } else {
        m.left = r.s16();
        m.right = r.s16();
        m.width = r.s16();
        m.ascent = r.s16();
        m.descent = r.s16();
        // The sixth field is not used, but it must be consumed to reach the next metric.
        r.s16();
      }
    }
  }

  std::vector<std::uint32_t> offsets;
  std::size_t bitmap_data = 0;
  std::uint32_t bitmap_format = 0;
  {
    bitmap_format = r.begin_table(toc[PCF_BITMAPS].offset);
    const std::uint32_t count = r.u32();
    offsets.resize(count);
    for (auto& o : offsets) o = r.u32();
    // Four size words stand between the offsets and the pixels. Once they are read, the position
    // is the base to which the glyph offsets are added.
    for (int k = 0; k < 4; ++k) r.u32();
    bitmap_data = r.pos();
  }
  // The low two bits are the exponent of the row padding in bytes: a value of 2 pads each row to a
  // multiple of 4 bytes.
  const int pad = 1 << (bitmap_format & 3);
  const int unit = 1 << ((bitmap_format >> 4) & 3);
  const bool msb_byte = (bitmap_format & 4) != 0;
  const bool msb_bit = (bitmap_format & 8) != 0;

  // Top of the 16-pixel box, measured down from the font's ascent line.
  const int box_shift = (16 - (font_ascent + font_descent)) / 2;
  // Draws one glyph into the 16x16 box. The index must be valid for both metrics and offsets,
  // which the encoding loop checks before calling.
  auto render = [&](std::size_t index) {
    const PcfMetric& m = metrics.at(index);
    const int width = m.right - m.left, height = m.ascent + m.descent;
    // Rounds the row up to whole padding units. With pad 4, a 12-pixel row gives (12 + 31) / 32 *
    // 4 = 4 bytes; with pad 1 it gives 19 / 8 = 2.
    const int row_bytes = (width + pad * 8 - 1) / (pad * 8) * pad;
    std::vector<std::uint8_t> bits(data.begin() + static_cast<std::ptrdiff_t>(bitmap_data + offsets.at(index)),
                                   data.begin() + static_cast<std::ptrdiff_t>(bitmap_data + offsets.at(index) + row_bytes * height));
    if (!msb_byte && unit > 1)
      for (std::size_t k = 0; k + unit <= bits.size(); k += unit) std::reverse(bits.begin() + k, bits.begin() + k + unit);
    // The pixel loop takes bit 7 as the leftmost pixel, so fonts that store the leftmost pixel in
    // bit 0 are mirrored.
    if (!msb_bit)
      for (auto& b : bits) b = reverse_bits(b);
    Wide g;
    // Lines glyphs up on a common baseline. With font ascent 12 and descent 2, box_shift is 1, and
    // a glyph of ascent 10 starts at row 12 - 10 + 1 = 3.
    const int top = font_ascent - m.ascent + box_shift;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!((bits[y * row_bytes + x / 8] >> (7 - x % 8)) & 1)) continue;
        const int gx = m.left + x, gy = top + y;
        // A negative left bearing or a tall glyph can reach outside the box; those pixels are
        // clipped.
        if (gx >= 0 && gx < 16 && gy >= 0 && gy < 16) g.set(gx, gy);
      }
    }
    return g;
  };

  r.begin_table(toc[PCF_BDF_ENCODINGS].offset);
  // The file gives the range of the second byte before that of the first. These are separate
  // declarators, so they are read in the order written.
  const int min2 = r.s16(), max2 = r.s16(), min1 = r.s16(), max1 = r.s16();
  r.s16();  // default character
  for (int b1 = min1; b1 <= max1; ++b1) {
    for (int b2 = min2; b2 <= max2; ++b2) {
      // The index is read before any test so that skipped codes still advance the position. 0xFFFF
      // marks a code without a glyph.
      const std::uint16_t index = static_cast<std::uint16_t>(r.s16());
      if (index == 0xFFFF || index >= metrics.size() || index >= offsets.size()) continue;
      glyphs_[static_cast<std::uint16_t>(b1 * 256 + b2)] = render(index);
    }
  }
}

std::optional<Wide> PcfFont::glyph(std::uint16_t encoding) const {
  auto it = glyphs_.find(encoding);
  if (it == glyphs_.end()) return std::nullopt;
  return it->second;
}

// ---- Linux console PSF.

namespace {

// Decodes one UTF-8 character of the PSF2 Unicode table.
char32_t next_utf8(const std::vector<std::uint8_t>& d, std::size_t& pos) {
  // The lead byte tells how many bytes follow: E2 94 80 has two, and 2, 0x14 and 0 combine to
  // 0x2500. The caller must make sure that pos is inside the data; a character cut off by the end
  // yields the bits read so far.
  const std::uint8_t b = d[pos++];
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t c = extra == 3 ? b & 7 : extra == 2 ? b & 15 : extra == 1 ? b & 31 : b;
  while (extra-- > 0 && pos < d.size()) c = (c << 6) | (d[pos++] & 63);
  return c;
}

}  // namespace

PsfFont::PsfFont(const std::string& path) {
  const std::vector<std::uint8_t> d = read_maybe_gzip(path);
  // at() makes a truncated header or glyph throw instead of reading past the end.
  auto le32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 | d.at(at + 3) << 24);
  };
  std::size_t count = 0, glyph_at = 0, height = 0;
  bool has_table = false, psf2 = false;
  if (d.size() > 4 && d[0] == 0x36 && d[1] == 0x04) {
    // In version 1, mode bit 0 selects 512 glyphs instead of 256, and either of bits 1 and 2
    // announces a Unicode table.
    count = (d[2] & 1) ? 512 : 256;
    has_table = (d[2] & 6) != 0;
    height = d[3];
    glyph_at = 4;
  } else if (d.size() > 32 && le32(0) == 0x864AB572u) {
    psf2 = true;
    glyph_at = le32(8);
    has_table = le32(12) & 1;
    count = le32(16);
    height = le32(24);
    if (le32(28) != 8 || le32(20) != 16) throw std::runtime_error(path + " is not an 8x16 font");
  } else {
    throw std::runtime_error(path + " is not a PSF font");
  }
  // Version 1 has only its height to check. The glyph loop below relies on 16 bytes per glyph.
  if (height != 16) throw std::runtime_error(path + " is not an 8x16 font");
  glyphs_.resize(count);
  for (std::size_t g = 0; g < count; ++g)
    for (int y = 0; y < 16; ++y) glyphs_[g].rows[y] = d.at(glyph_at + g * 16 + y);
  // Without a table by_char_ stays empty, so glyph() finds nothing.
  if (!has_table) return;
  std::size_t pos = glyph_at + count * 16;
  // The table has one entry per glyph, in glyph order, so each entry must be read to its
  // terminator to keep g in step.
  for (std::size_t g = 0; g < count && pos < d.size(); ++g) {
    bool in_sequence = false;
    if (psf2) {
      // 0xFF ends an entry and 0xFE starts a sequence of several characters; neither byte occurs
      // in UTF-8. Sequences are decoded only to get past them, since one character of a sequence
      // does not stand for the glyph.
      while (pos < d.size() && d[pos] != 0xFF) {
        if (d[pos] == 0xFE) {
          in_sequence = true;
          ++pos;
          continue;
        }
        const char32_t c = next_utf8(d, pos);
        // emplace keeps the first glyph listed for a character.
        if (!in_sequence) by_char_.emplace(c, g);
      }
      ++pos;
    } else {
      // Version 1 uses 16-bit little-endian values, with 0xFFFF and 0xFFFE in the roles of 0xFF
      // and 0xFE.
      while (pos + 1 < d.size()) {
        const std::uint16_t v = static_cast<std::uint16_t>(d[pos] | d[pos + 1] << 8);
        pos += 2;
        if (v == 0xFFFF) break;
        if (v == 0xFFFE) in_sequence = true;
        else if (!in_sequence) by_char_.emplace(v, g);
      }
    }
  }
}

std::optional<Narrow> PsfFont::glyph(char32_t c) const {
  auto it = by_char_.find(c);
  if (it == by_char_.end()) return std::nullopt;
  return glyphs_[it->second];
}

}  // namespace fontgen
