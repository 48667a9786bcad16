// Reading one kind's part of the font library.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "font_test_files.h"
#include "screen/font_library.h"

namespace bom {
namespace {

// Builds a whole library image in memory with both kinds filled in. The counts are stored low byte
// first. Entry n's preview is filled with 0x10 + n for Hangul and 0x80 + n for English, so one
// byte tells a test both the kind and the entry it came from.
std::vector<std::uint8_t> library(unsigned hangul_count, unsigned english_count) {
  std::vector<std::uint8_t> lib(FONT_LIBRARY_BYTES, 0);
  lib[0] = static_cast<std::uint8_t>(hangul_count);
  lib[1] = static_cast<std::uint8_t>(hangul_count >> 8);
  lib[2] = static_cast<std::uint8_t>(english_count);
  lib[3] = static_cast<std::uint8_t>(english_count >> 8);
  for (std::size_t n = 0; n < LIBRARY_ENTRIES; ++n) {
    std::memset(&lib[LIBRARY_HANGUL_PREVIEWS_AT + n * PREVIEW_BYTES], 0x10 + static_cast<int>(n), PREVIEW_BYTES);
    std::memset(&lib[LIBRARY_ENGLISH_PREVIEWS_AT + n * PREVIEW_BYTES], 0x80 + static_cast<int>(n), PREVIEW_BYTES);
    const std::string h = "HAN" + std::to_string(n) + ".FNT", e = "ENG" + std::to_string(n) + ".FNT";
    std::memcpy(&lib[LIBRARY_HANGUL_NAMES_AT + n * FONT_NAME_BYTES], h.c_str(), h.size() + 1);
    std::memcpy(&lib[LIBRARY_ENGLISH_NAMES_AT + n * FONT_NAME_BYTES], e.c_str(), e.size() + 1);
  }
  return lib;
}

class FontLibraryTest : public ::testing::Test {
 protected:
  test::FontDir dir;
  // 0xEE matches no preview fill the tests look for, so a byte that still holds it was not written
  // by the read.
  std::vector<std::uint8_t> io_buffer = std::vector<std::uint8_t>(16318, 0xEE);
  FontLibrary lib;
};

TEST_F(FontLibraryTest, ReadsTheChosenKindIntoTheBuffer) {
  const std::string path = dir.write("zovizaz.lib", library(6, 4));
  ASSERT_EQ(read_font_library(path, FontKind::kHangul, io_buffer.data(), lib), 1);
  EXPECT_EQ(lib.count, 6);
  EXPECT_EQ(lib.previews, io_buffer.data());
  EXPECT_EQ(lib.preview(5)[0], 0x15);
  EXPECT_EQ(lib.preview(5)[191], 0x15);
  EXPECT_STREQ(lib.name(0), "HAN0.FNT");
  // The names follow the previews directly: 60 previews of 192 bytes end at 11520. The name
  // pointer leads into the caller's buffer, so that buffer must outlive the use of lib.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(lib.name(0)), io_buffer.data() + 11520);

  // This read reuses the same buffer and replaces the Hangul part.
  ASSERT_EQ(read_font_library(path, FontKind::kEnglish, io_buffer.data(), lib), 1);
  EXPECT_EQ(lib.count, 4);
  EXPECT_EQ(lib.preview(3)[100], 0x83);
  // Entry 59 can be read although the count is 4, because the name slots are loaded whatever the
  // count says.
  EXPECT_STREQ(lib.name(59), "ENG59.FNT");
  EXPECT_EQ(io_buffer[11520 + 780], 0xEE);  // nothing written past the names
}

TEST_F(FontLibraryTest, DamagedCountsAndNamesStayInsideTheBuffer) {
  // 0x1234 is 4660 entries, far more than the library holds; the reader cuts the count to 60.
  std::vector<std::uint8_t> bytes = library(0x1234, 0);
  std::memset(&bytes[LIBRARY_HANGUL_NAMES_AT], 'A', LIBRARY_NAMES_BYTES);  // no terminating zeros
  ASSERT_EQ(read_font_library(dir.write("zovizaz.lib", bytes), FontKind::kHangul, io_buffer.data(), lib), 1);
  EXPECT_EQ(lib.count, 60);
  // A name slot has 13 bytes, so a name without its zero is ended at 12 characters.
  EXPECT_EQ(std::strlen(lib.name(59)), 12u);

  ASSERT_EQ(read_font_library(dir.path("zovizaz.lib"), FontKind::kEnglish, io_buffer.data(), lib), 1);
  EXPECT_EQ(lib.count, 0);
}

TEST_F(FontLibraryTest, WrongLengthOrMissingFileFails) {
  // The right length is 24604: 4 count bytes, two times 11520 of previews and two times 780 of
  // names. One byte less or more is refused.
  for (std::size_t length : {0u, 24603u, 24605u}) {
    std::vector<std::uint8_t> bytes = library(1, 1);
    bytes.resize(length);
    DosError error = DosError::kNone;
    EXPECT_EQ(read_font_library(dir.write("zovizaz.lib", bytes), FontKind::kHangul, io_buffer.data(), lib, &error), 0);
    EXPECT_EQ(error, DosError::kInvalidData);
  }
  DosError error = DosError::kNone;
  EXPECT_EQ(read_font_library(dir.path("none.lib"), FontKind::kEnglish, io_buffer.data(), lib, &error), 0);
  EXPECT_EQ(error, DosError::kFileNotFound);
  // The first byte is untouched after all four failed reads.
  EXPECT_EQ(io_buffer[0], 0xEE);
}

}  // namespace
}  // namespace bom
