// The fault injector's counting and its faults after so many operations,
// and a full disk that, like a real one, takes no room for bytes written
// over a file's own.
#include <cerrno>

#include <gtest/gtest.h>

#include "pc_fixture.h"

namespace bom {
namespace {

using FaultInjectionTest = test::PcTest;

TEST_F(FaultInjectionTest, OperationsAreCountedAndTheChosenOneFails) {
  pc->faults().reset_counts();
  auto handle = files().create("COUNT.TXT");
  ASSERT_TRUE(handle.ok());
  pc->faults().fail_after(FaultOperation::kWrite, EACCES, 2);
  EXPECT_TRUE(files().write(handle.value, "one", 3).ok());
  EXPECT_TRUE(files().write(handle.value, "two", 3).ok());
  EXPECT_EQ(files().write(handle.value, "three", 5).error, DosError::kAccessDenied);
  EXPECT_TRUE(files().write(handle.value, "four", 4).ok());
  files().close(handle.value);
  EXPECT_EQ(pc->faults().count(FaultOperation::kCreate), 1);
  EXPECT_EQ(pc->faults().count(FaultOperation::kWrite), 4);
  EXPECT_EQ(pc->faults().count(FaultOperation::kClose), 1);
  EXPECT_EQ(pc->faults().count(FaultOperation::kRename), 0);
  EXPECT_EQ(pc->faults().bytes_written(), 10u);
  EXPECT_EQ(dir.read("COUNT.TXT"), "onetwofour");
}

TEST_F(FaultInjectionTest, SeveralFailuresAfterThePassedOnes) {
  auto handle = files().create("MANY.TXT");
  ASSERT_TRUE(handle.ok());
  pc->faults().fail_after(FaultOperation::kWrite, EACCES, 1, 2);
  EXPECT_TRUE(files().write(handle.value, "a", 1).ok());
  EXPECT_FALSE(files().write(handle.value, "b", 1).ok());
  EXPECT_FALSE(files().write(handle.value, "c", 1).ok());
  EXPECT_TRUE(files().write(handle.value, "d", 1).ok());
  files().close(handle.value);
  EXPECT_EQ(dir.read("MANY.TXT"), "ad");
}

TEST_F(FaultInjectionTest, AFullDiskTakesBytesOverAFilesOwnButNoMore) {
  dir.write("OLD.TXT", "0123456789");
  pc->faults().set_free_space('C', 3);
  auto handle = files().open("OLD.TXT", OpenMode::kReadWrite);
  ASSERT_TRUE(handle.ok());
  ASSERT_TRUE(files().seek(handle.value, 4, SeekOrigin::kStart).ok());
  // Six bytes in place, three more fit, the last does not.
  auto written = files().write(handle.value, "abcdefghij", 10);
  EXPECT_EQ(written.error, DosError::kDiskFull);
  EXPECT_EQ(written.value, 9u);
  files().close(handle.value);
  EXPECT_EQ(dir.read("OLD.TXT"), "0123abcdefghi");
}

}  // namespace
}  // namespace bom
