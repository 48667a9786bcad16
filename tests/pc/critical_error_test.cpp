/*
 * Checks what a file call does when the host fails underneath it. A test installs a handler, arms
 * a fault for one kind of operation and makes the call; the handler's answer decides whether the
 * operation runs again or returns a DOS error. The tests then compare the error, the codes the
 * handler saw and what is left in the host file. The last test uses the hook table by itself.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "pc_fixture.h"

namespace bom {
namespace {

// A critical-error handler that answers from a script and notes the codes.
struct ScriptedHandler {
  // Used from the front, one for each call; once the script is empty the answer is kFail.
  std::vector<CriticalAnswer> answers;
  std::vector<CriticalCode> codes;

  // The hook keeps a pointer to this struct, so the struct must stay in place for as long as the
  // hook can be called.
  CriticalErrorHook hook() {
    return [this](CriticalCode code) {
      codes.push_back(code);
      CriticalAnswer answer = answers.empty() ? CriticalAnswer::kFail : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return answer;
    };
  }
};

using CriticalErrorTest = test::PcTest;

TEST_F(CriticalErrorTest, RetryRunsTheWriteAgain) {
  ScriptedHandler handler{{CriticalAnswer::kRetry, CriticalAnswer::kRetry}, {}};
  pc->hooks().install_critical_error(handler.hook());
  auto handle = files().create("SAVE.TXT");
  ASSERT_TRUE(handle.ok());
  // Two faults meet two retries, so the third attempt writes the 8 bytes and the caller sees plain
  // success.
  pc->faults().fail_next(FaultOperation::kWrite, EIO, 2);
  auto written = files().write(handle.value, "document", 8);
  EXPECT_TRUE(written.ok());
  EXPECT_EQ(written.value, 8u);
  EXPECT_EQ(handler.codes, (std::vector<CriticalCode>{CriticalCode::kWriteFault, CriticalCode::kWriteFault}));
  files().close(handle.value);
  EXPECT_EQ(dir.read("SAVE.TXT"), "document");
}

TEST_F(CriticalErrorTest, FailMakesTheCallReturnAnError) {
  ScriptedHandler handler{{CriticalAnswer::kFail}, {}};
  pc->hooks().install_critical_error(handler.hook());
  auto handle = files().create("SAVE.TXT");
  ASSERT_TRUE(handle.ok());
  // More faults are armed than can be used: the first kFail ends the call, so the handler is asked
  // once and nothing is written. The file itself was made by create() and stays, empty.
  pc->faults().fail_next(FaultOperation::kWrite, EIO, 5);
  auto written = files().write(handle.value, "document", 8);
  EXPECT_EQ(written.error, DosError::kWriteFault);
  EXPECT_EQ(written.value, 0u);
  EXPECT_EQ(dos_error_text(written.error), "Write fault error");
  EXPECT_EQ(handler.codes.size(), 1u);
  files().close(handle.value);
  EXPECT_EQ(dir.read("SAVE.TXT"), "");
}

TEST_F(CriticalErrorTest, CodesByHostError) {
  struct Case {
    FaultOperation operation;
    int host_errno;
    CriticalCode code;
    DosError error;
  };
  const Case cases[] = {
      {FaultOperation::kCreate, EROFS, CriticalCode::kWriteProtect, DosError::kWriteProtect},
      {FaultOperation::kOpen, ENOMEDIUM, CriticalCode::kDriveNotReady, DosError::kDriveNotReady},
      {FaultOperation::kOpen, EIO, CriticalCode::kReadFault, DosError::kReadFault},
      {FaultOperation::kRead, EIO, CriticalCode::kReadFault, DosError::kReadFault},
      {FaultOperation::kWrite, EIO, CriticalCode::kWriteFault, DosError::kWriteFault},
      {FaultOperation::kDelete, EROFS, CriticalCode::kWriteProtect, DosError::kWriteProtect},
  };
  dir.write("A.TXT", "abc");
  for (const Case& c : cases) {
    // A new handler for each case, so that codes holds just this case's call. Its script is empty,
    // so it answers kFail.
    ScriptedHandler handler;
    pc->hooks().install_critical_error(handler.hook());
    pc->faults().fail_next(c.operation, c.host_errno);
    DosError error = DosError::kNone;
    switch (c.operation) {
      case FaultOperation::kCreate: error = files().create("NEW.TXT").error; break;
      case FaultOperation::kOpen: error = files().open("A.TXT", OpenMode::kRead).error; break;
      case FaultOperation::kDelete: error = files().delete_file("A.TXT").error; break;
      // Reads and writes need an open file first. That open succeeds because the fault is armed
      // for the other operation.
      default: {
        auto handle = files().open("A.TXT", OpenMode::kReadWrite);
        ASSERT_TRUE(handle.ok());
        char buffer[3];
        error = c.operation == FaultOperation::kRead ? files().read(handle.value, buffer, 3).error
                                                     : files().write(handle.value, "x", 1).error;
        files().close(handle.value);
      }
    }
    EXPECT_EQ(error, c.error) << c.host_errno;
    EXPECT_EQ(handler.codes, std::vector<CriticalCode>{c.code}) << c.host_errno;
  }
  // The failed delete, write and create left the directory as it was.
  EXPECT_EQ(dir.read("A.TXT"), "abc");
  EXPECT_FALSE(dir.exists("NEW.TXT"));
}

TEST_F(CriticalErrorTest, WithoutAHandlerTheCallFails) {
  dir.write("A.TXT", "abc");
  // With no count given, the fault hits a single call.
  pc->faults().fail_next(FaultOperation::kOpen, EIO);
  EXPECT_EQ(files().open("A.TXT", OpenMode::kRead).error, DosError::kReadFault);
  EXPECT_TRUE(files().open("A.TXT", OpenMode::kRead).ok());  // the fault was used up
}

TEST_F(CriticalErrorTest, FaultsOnOneDriveOnly) {
  dir.write("A.TXT", "c");
  dir.write("drive_d/A.TXT", "d");
  // The open on C: comes first and must not use up the fault meant for D:.
  pc->faults().fail_next(FaultOperation::kOpen, ENOMEDIUM, 1, 'D');
  EXPECT_TRUE(files().open("C:\\A.TXT", OpenMode::kRead).ok());
  EXPECT_EQ(files().open("D:\\A.TXT", OpenMode::kRead).error, DosError::kDriveNotReady);
}

TEST_F(CriticalErrorTest, AFullDiskTakesWhatFitsAndIsNotACriticalError) {
  ScriptedHandler handler;
  pc->hooks().install_critical_error(handler.hook());
  // Of the 10 free bytes the first write takes 6, so the second fits 4 of its 9, "789a", and
  // reports kDiskFull together with that count. The third finds no room and writes 0. The handler
  // is not asked, so callers must look at both the error and the count.
  pc->faults().set_free_space('C', 10);
  auto handle = files().create("BIG.TXT");
  ASSERT_TRUE(handle.ok());
  EXPECT_TRUE(files().write(handle.value, "123456", 6).ok());
  auto written = files().write(handle.value, "789abcdef", 9);
  EXPECT_EQ(written.error, DosError::kDiskFull);
  EXPECT_EQ(written.value, 4u);
  written = files().write(handle.value, "x", 1);
  EXPECT_EQ(written.error, DosError::kDiskFull);
  EXPECT_EQ(written.value, 0u);
  files().close(handle.value);
  EXPECT_EQ(dir.read("BIG.TXT"), "123456789a");
  EXPECT_TRUE(handler.codes.empty());
  // Another drive is not full.
  auto other = files().create("D:\\X.TXT");
  ASSERT_TRUE(other.ok());
  EXPECT_TRUE(files().write(other.value, "123456789abcdef", 15).ok());
  files().close(other.value);
}

TEST(InterruptHooks, InstallReturnsThePreviousHook) {
  InterruptHooks hooks;
  int breaks = 0;
  // No hook was there before, so the returned one is empty and tests as false.
  EXPECT_FALSE(hooks.install_break([&] { ++breaks; }));
  hooks.raise_break();
  // The counting hook is now held in previous, and the raise after this reaches the empty one, so
  // breaks stays at 1 until the old hook is put back.
  BreakHook previous = hooks.install_break([] {});
  hooks.raise_break();
  EXPECT_EQ(breaks, 1);
  hooks.install_break(previous);  // restore
  hooks.raise_break();
  EXPECT_EQ(breaks, 2);

  // Without a handler the answer is kFail, which is how a call fails when no one has installed
  // one.
  EXPECT_EQ(hooks.raise_critical_error(CriticalCode::kWriteFault), CriticalAnswer::kFail);
  hooks.install_critical_error([](CriticalCode) { return CriticalAnswer::kRetry; });
  EXPECT_EQ(hooks.raise_critical_error(CriticalCode::kWriteFault), CriticalAnswer::kRetry);

  std::string teletype;
  // The hook takes the call by reference and picks out function 0x0E, which on a PC BIOS writes
  // the character in AL as on a teletype.
  hooks.install_video([&](VideoCall& call) {
    if (call.ah == 0x0E) teletype += static_cast<char>(call.al);
  });
  for (char c : std::string("dir")) {
    VideoCall call{0x0E, static_cast<std::uint8_t>(c)};
    hooks.raise_video(call);
  }
  EXPECT_EQ(teletype, "dir");
}

}  // namespace
}  // namespace bom
