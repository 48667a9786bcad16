#pragma once
// A fresh virtual PC whose C: is a temporary directory (and D: a directory
// inside it), starting at C:\.
#include <gtest/gtest.h>

#include <memory>

#include "pc/pc.h"
#include "temp_dir.h"

namespace bom::test {

class PcTest : public ::testing::Test {
 protected:
  PcTest() {
    dir.make_dir("drive_d");
    PcSettings settings;
    settings.heap_bytes = 64 * 1024;
    settings.drives[2] = dir.path();
    settings.drives[3] = dir / "drive_d";
    settings.start_directory = dir.path();
    pc = std::make_unique<Pc>(settings);
  }

  DosFiles& files() { return pc->files(); }

  // Writes a whole file through the DOS calls.
  void dos_write_file(const std::string& path, const std::string& bytes) {
    auto handle = files().create(path);
    ASSERT_TRUE(handle.ok()) << path;
    ASSERT_EQ(files().write(handle.value, bytes.data(), bytes.size()).value, bytes.size());
    ASSERT_TRUE(files().close(handle.value).ok());
  }

  // Reads a whole file through the DOS calls ("" when it cannot be opened).
  std::string dos_read_file(const std::string& path) {
    auto handle = files().open(path, OpenMode::kRead);
    if (!handle.ok()) return "";
    std::string bytes;
    char buffer[100];
    for (;;) {
      auto got = files().read(handle.value, buffer, sizeof buffer);
      if (!got.ok() || got.value == 0) break;
      bytes.append(buffer, got.value);
    }
    files().close(handle.value);
    return bytes;
  }

  TempDir dir;
  std::unique_ptr<Pc> pc;
};

}  // namespace bom::test
