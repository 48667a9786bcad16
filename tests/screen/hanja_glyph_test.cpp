#include "screen/hanja_glyph.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bom_driver.h"
#include "screen/hanja_glyph_file.h"

namespace bom {
namespace {

// A glyph bundle in memory: every byte of record k is k % 251 + 1, and every
// read is logged.
struct FakeBundle {
  std::vector<std::uint32_t> offsets;
  bool fail = false;

  GlyphRecordReader reader() {
    return [this](std::uint32_t offset, std::uint8_t* out, std::size_t size) {
      offsets.push_back(offset);
      if (fail) return false;
      std::memset(out, static_cast<int>(offset / HANJA_GLYPH_BYTES % 251 + 1), size);
      return true;
    };
  }
};

// The 16-bit form of Hanja number k, first byte low.
std::uint16_t text_code(int k) {
  std::uint16_t code = hanja_code_of_number(k);
  return static_cast<std::uint16_t>((code >> 8) | (code << 8));
}

TEST(HanjaGlyphCache, ReadsARecordOnceAndServesItFromTheCache) {
  FakeBundle bundle;
  HanjaGlyphCache cache(bundle.reader());
  BomHanjaGlyphHook hook = &hanja_glyph;  // what the driver is given
  const std::uint8_t* first = hook(&cache, 0x31E0);  // 0xE0 0x31, number 1
  const std::uint8_t* again = hook(&cache, 0x31E0);
  EXPECT_EQ(first, again);
  ASSERT_EQ(bundle.offsets, std::vector<std::uint32_t>{32});
  EXPECT_EQ(first[0], 2);
  EXPECT_EQ(first[31], 2);

  hanja_glyph(&cache, 0xFEF9);  // 0xF9 0xFE, the last Hanja
  EXPECT_EQ(bundle.offsets.back(), 4888u * 32);
}

TEST(HanjaGlyphCache, CodesThatAreNotHanjaShareRecordZero) {
  FakeBundle bundle;
  HanjaGlyphCache cache(bundle.reader());
  const std::uint8_t* a = cache.glyph(0x7FE0);  // second byte in the gap
  const std::uint8_t* b = cache.glyph(0x61FA);  // first byte past the Hanja rows
  EXPECT_EQ(a, b);
  EXPECT_EQ(bundle.offsets, std::vector<std::uint32_t>{0});
}

TEST(HanjaGlyphCache, The401stHanjaEvictsTheFirst) {
  FakeBundle bundle;
  HanjaGlyphCache cache(bundle.reader());
  const std::uint8_t* slot_of_first = cache.glyph(text_code(1));
  for (int k = 2; k <= HANJA_CACHE_SLOTS; ++k) cache.glyph(text_code(k));
  ASSERT_EQ(bundle.offsets.size(), 400u);

  // All 400 are still cached.
  cache.glyph(text_code(1));
  cache.glyph(text_code(400));
  ASSERT_EQ(bundle.offsets.size(), 400u);

  // The 401st takes the first slot over.
  const std::uint8_t* slot_of_401 = cache.glyph(text_code(401));
  EXPECT_EQ(slot_of_401, slot_of_first);
  EXPECT_EQ(slot_of_401[0], 401 % 251 + 1);
  ASSERT_EQ(bundle.offsets.size(), 401u);

  // Hanja 2 is still there; Hanja 1 is read again and takes Hanja 2's slot.
  cache.glyph(text_code(2));
  EXPECT_EQ(bundle.offsets.size(), 401u);
  const std::uint8_t* first_again = cache.glyph(text_code(1));
  EXPECT_EQ(bundle.offsets.back(), 32u);
  EXPECT_EQ(first_again, slot_of_first + HANJA_GLYPH_BYTES);
  cache.glyph(text_code(2));
  EXPECT_EQ(bundle.offsets.back(), 2u * 32);
}

TEST(HanjaGlyphCache, ARecordThatCannotBeReadIsBlank) {
  FakeBundle bundle;
  bundle.fail = true;
  std::vector<std::uint8_t> storage(HANJA_CACHE_BYTES, 0xAA);
  HanjaGlyphCache cache(bundle.reader(), storage.data());
  const std::uint8_t* glyph = cache.glyph(text_code(5));
  EXPECT_GE(glyph, storage.data());
  EXPECT_LT(glyph, storage.data() + storage.size());
  for (int i = 0; i < HANJA_GLYPH_BYTES; ++i) EXPECT_EQ(glyph[i], 0) << i;
}

TEST(HanjaGlyphFile, ReadsRecordsOfTheBuiltBundle) {
  HanjaGlyphFile file;
  ASSERT_TRUE(file.open(BOM_PROG_DIR "BOM.HAN"));
  HanjaGlyphCache cache([&file](std::uint32_t offset, std::uint8_t* out, std::size_t size) {
    return file.read_at(offset, out, size);
  });
  std::uint8_t record[HANJA_GLYPH_BYTES];
  ASSERT_TRUE(file.read_at(11 * HANJA_GLYPH_BYTES, record, sizeof record));
  const std::uint8_t* glyph = cache.glyph(text_code(11));
  EXPECT_EQ(std::memcmp(glyph, record, sizeof record), 0);

  std::uint8_t past_end[HANJA_GLYPH_BYTES];
  EXPECT_FALSE(file.read_at(HANJA_GLYPH_RECORDS * HANJA_GLYPH_BYTES, past_end, sizeof past_end));
  HanjaGlyphFile closed;
  EXPECT_FALSE(closed.read_at(0, past_end, sizeof past_end));
  EXPECT_FALSE(closed.open(BOM_PROG_DIR "no-such-file.han"));
}

}  // namespace
}  // namespace bom
