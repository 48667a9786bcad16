// Loading a driver file: what is refused, and what a loaded driver offers.

#include "screen/crt_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../support/case_name.h"

namespace bom {
namespace {

namespace fs = std::filesystem;

// The file is a name under FAKE_DRIVER_DIR, and the same name must turn up in the error detail, so
// that the user can tell which file was refused.
struct RefusedCase {
  const char* file;
  CrtLoadError error;
};

class RefusedDriver : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDriver, IsReportedWithItsReason) {
  const CrtLoad load = load_crt_driver_file(std::string(FAKE_DRIVER_DIR) + GetParam().file);
  EXPECT_FALSE(load.driver);
  EXPECT_EQ(load.error, GetParam().error);
  EXPECT_NE(load.detail.find(GetParam().file), std::string::npos) << load.detail;
}

// A file without a usable driver table is "not a driver"; one whose table does not fit this
// program is "wrong version", whether older, newer or too short. gtest does not accept a dot in a
// parameter's name, so the file names go through case_name first.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDriver,
    testing::Values(RefusedCase{"missing.drv", CrtLoadError::kFileMissing},
                    RefusedCase{"fake_no_table.drv", CrtLoadError::kNotADriver},
                    RefusedCase{"fake_bad_magic.drv", CrtLoadError::kNotADriver},
                    RefusedCase{"fake_missing_entry.drv", CrtLoadError::kNotADriver},
                    RefusedCase{"fake_old_version.drv", CrtLoadError::kWrongVersion},
                    RefusedCase{"fake_new_version.drv", CrtLoadError::kWrongVersion},
                    RefusedCase{"fake_short_table.drv", CrtLoadError::kWrongVersion}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return test::case_name(info.param.file); });

// Gives each test an empty program directory of its own, named after the test. It is cleared
// before use as well as afterwards, because a run that was broken off may have left files behind.
class DriverDirectory : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("bom_crt_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string prog_dir() const { return dir_.string() + "/"; }
  fs::path dir_;
};

TEST_F(DriverDirectory, MissingRuzoderaIsFileMissing) {
  const CrtLoad load = load_crt_driver(prog_dir());
  EXPECT_FALSE(load.driver);
  EXPECT_EQ(load.error, CrtLoadError::kFileMissing);
}

TEST_F(DriverDirectory, PlainFileIsNotADriver) {
  // The temporary stream is destroyed at the end of this statement, so the text is on disk before
  // the loader opens the file.
  std::ofstream(dir_ / CRT_DRIVER_FILE) << "MZ this is no shared object\n";
  const CrtLoad load = load_crt_driver(prog_dir());
  EXPECT_FALSE(load.driver);
  EXPECT_EQ(load.error, CrtLoadError::kNotADriver);
}

TEST_F(DriverDirectory, InstalledDriverIsLoadedAndBound) {
  // The copy has the installed name, yet name() must answer "mem": the name comes from the driver
  // itself and not from the file it was loaded from.
  fs::copy_file(std::string(BOM_PROG_DIR) + "mem.drv", dir_ / CRT_DRIVER_FILE);
  CrtLoad load = load_crt_driver(prog_dir());
  ASSERT_TRUE(load.driver) << load.detail;
  EXPECT_EQ(load.error, CrtLoadError::kNone);
  // Only a reference; load owns the driver and has to stay in scope as long as d is used.
  CrtDriver& d = *load.driver;
  EXPECT_STREQ(d.name(), "mem");
  EXPECT_EQ(d.last_col(), 79);
  EXPECT_EQ(d.last_row(), 29);

  // The driver's table keeps the addresses and not copies, as the checks below show, so the
  // buffers must outlive its use of them. Static storage sees to that.
  static std::uint8_t single[BOM_SINGLE_FONT_BYTES], hangul[BOM_HANGUL_FONT_BYTES],
      symbol[BOM_SYMBOL_FONT_BYTES];
  // The hangul font comes first in the arguments. All three arrays convert to the same kind of
  // pointer, so the compiler would not notice two of them swapped; the address checks do.
  d.set_fonts(hangul, single, symbol);
  EXPECT_EQ(d.table().single_font, single);
  EXPECT_EQ(d.table().hangul_font, hangul);
  EXPECT_EQ(d.table().symbol_font, symbol);
  int context = 0;
  d.set_hanja_glyph_hook([](void*, std::uint16_t) -> const std::uint8_t* { return nullptr; },
                         &context);
  EXPECT_EQ(d.table().hanja_glyph_context, &context);
  // Removing the hook drops the context too, even though one is passed along, so no pointer to a
  // caller's dead object stays in the table.
  d.set_hanja_glyph_hook(nullptr, &context);
  EXPECT_EQ(d.table().hanja_glyph_hook, nullptr);
  EXPECT_EQ(d.table().hanja_glyph_context, nullptr);

  d.set_reverse_video(1);
  EXPECT_EQ(d.table().reverse_video, 1);
  EXPECT_NE(d.symbol("bom_mem_control"), nullptr);

  BomHost host{};
  EXPECT_TRUE(d.open(host));
  EXPECT_TRUE(d.is_open());
  d.close();
  EXPECT_FALSE(d.is_open());
}

// The leading line break and the final full stop are part of the message. The file name has to be
// the one under which the setup program installs a driver, or the editor would not find it.
TEST(CrtDriverText, IsTheStartUpMessage) {
  EXPECT_STREQ(CRT_DRIVER_ERROR_TEXT, "\nError in reading CRT Driver.");
  EXPECT_STREQ(CRT_DRIVER_FILE, "ruzodera.drv");
}

}  // namespace
}  // namespace bom
