// bom.cnf as the setup program and the editor write it, with a fault at
// each host call in turn: the old file stays whole, or the new one is there
// whole; a failure is reported with its reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/config_file.h"
#include "host_faults.h"
#include "install.h"
#include "temp_dir.h"

namespace bom {
namespace {

std::size_t files_in(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

ConfigImage image_with(std::uint8_t fill) {
  ConfigImage image{};
  image.fill(fill);
  return image;
}

TEST(ConfigWriteFaults, TheSetupProgramNeverLeavesACutFile) {
  for (bool existing : {true, false}) {
    const int tried = test::sweep_host_faults([&](const test::HostFaultPlan& plan) {
      TempDir dir;
      const std::vector<std::uint8_t> old_bytes(CONFIG_FILE_SIZE, 0x11);
      if (existing) write_bytes(dir.file("bom.cnf"), old_bytes);
      std::string error;
      bool ok = false;
      {
        test::HostFaults faults;
        plan.apply(faults);
        ok = setup::write_configuration(dir.path(), image_with(0x22), error);
        plan.record(faults);
      }
      if (plan.clean()) {
        ASSERT_TRUE(ok) << error;
        // Through a temporary file put in the old one's place.
        EXPECT_EQ((*plan.counts)[static_cast<int>(test::HostCall::kRename)], 1);
      }
      if (ok) {
        EXPECT_EQ(read_bytes(dir.file("bom.cnf")), std::vector<std::uint8_t>(CONFIG_FILE_SIZE, 0x22)) << plan.at;
      } else {
        EXPECT_NE(error.find("cannot write"), std::string::npos) << plan.at;
        if (existing) EXPECT_EQ(read_bytes(dir.file("bom.cnf")), old_bytes) << plan.at;
        else EXPECT_FALSE(std::filesystem::exists(dir.file("bom.cnf"))) << plan.at;
      }
      EXPECT_EQ(files_in(dir.path()), ok || existing ? 1u : 0u) << plan.at << ": a temporary file was left";
    });
    std::printf("riredoru %s: %d fault points\n", existing ? "over bom.cnf" : "new bom.cnf", tried);
  }
}

}  // namespace
}  // namespace bom
