// The critical-error window on the virtual PC's INT 24h hook.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "chars/korean_literal.h"
#include "ui/critical_error.h"
#include "ui/window_stack.h"
#include "ui_fixture.h"

namespace bom {
namespace {

using test::ScreenSnapshot;
using CriticalErrorWindow = test::UiTest;

TEST_F(CriticalErrorWindow, RetryAndFailKeys) {
  // Keeps the vectors found before the handler went in, for restore_break_handler at the end of
  // the test.
  const SavedVectors saved = install_critical_error_handler(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_FALSE(saved.critical_error_vector);
  draw_background();
  const ScreenSnapshot before = snapshot();
  // A value none of the keys below produce, so a window that leaves its own answer in key_code is
  // noticed.
  ed.input.keyboard.key_code = 1234;

  struct Key {
    std::uint16_t word;
    std::uint16_t shift;
  };
  struct Case {
    std::vector<Key> keys;
    CriticalAnswer answer;
  };
  const std::uint16_t shift = test::LEFT_SHIFT_FLAG;
  // Scan code in the high byte, character in the low one: 0x1372 is r and 0x1352 is R on the same
  // key. The shift state is queued along with the word.
  const Key r{0x1372, 0}, shift_r{0x1352, shift}, f{0x2166, 0}, shift_f{0x2146, shift};
  const Key x{0x2D78, 0}, esc{test::KW_ESC, 0}, alt_x{test::KW_ALT_X, 0};
  // Only R and F, in either case, answer. Other keys, Esc and Alt-X among them, are swallowed and
  // the window goes on waiting.
  const std::vector<Case> cases = {
      {{r}, CriticalAnswer::kRetry},
      {{shift_r}, CriticalAnswer::kRetry},
      {{f}, CriticalAnswer::kFail},
      {{x, esc, shift_f}, CriticalAnswer::kFail},
      {{alt_x, x, r}, CriticalAnswer::kRetry},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Queued beforehand, because raise_critical_error does not return until the window has its
    // answer.
    for (const Key& k : cases[i].keys) mem->queue_key(k.word, k.shift);
    EXPECT_EQ(pc.hooks().raise_critical_error(CriticalCode::kWriteProtect), cases[i].answer) << i;
    // Keys that do not answer must be used up too, or they would reach the interrupted command as
    // typing.
    EXPECT_EQ(mem->pending_keys(), 0u) << i;
    EXPECT_EQ(snapshot(), before) << i;
    EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
    // The interrupted command still sees its own key.
    EXPECT_EQ(ed.input.keyboard.key_code, 1234);
  }
  restore_break_handler(ed.pc, saved);
}

TEST_F(CriticalErrorWindow, MessagesByCode) {
  // Static, so that the views held by the cases below point at storage that lasts.
  static constexpr auto write_protect = "쓰기 방지 텝이 붙어 있읍니다."_j;
  static constexpr auto unknown_unit = "쓸수 있는 단위체가 아닙니다."_j;
  static constexpr auto not_ready = "드라이브문이 열려 있읍니다."_j;
  static constexpr auto data_error = "데이터 체크 에러가 발생했읍니다."_j;
  static constexpr auto no_paper = "프린터 종이가 없습니다."_j;
  static constexpr auto write_fault = "쓰기가 불가능합니다."_j;
  static constexpr auto read_fault = "읽기가 불가능합니다."_j;
  static constexpr auto other = "도스 처리에서 에러가 발생했읍니다."_j;
  struct Case {
    CriticalCode code;
    std::string_view text;
  };
  // Only the first entry spells out Case; the list takes its element type from it. The last three
  // codes have no message of their own and share the general one.
  for (const Case& c : {Case{CriticalCode::kWriteProtect, write_protect},
                        {CriticalCode::kUnknownUnit, unknown_unit},
                        {CriticalCode::kDriveNotReady, not_ready},
                        {CriticalCode::kDataError, data_error},
                        {CriticalCode::kPrinterOutOfPaper, no_paper},
                        {CriticalCode::kWriteFault, write_fault},
                        {CriticalCode::kReadFault, read_fault},
                        {CriticalCode::kUnknownCommand, other},
                        {CriticalCode::kSeekError, other},
                        {CriticalCode::kGeneralFailure, other}})
    EXPECT_EQ(critical_error_message(c.code), c.text) << static_cast<int>(c.code);
}

// No key is queued, so the window is read while it waits, and the wait then ends without an
// answer. That must count as Fail: Retry could bring the same error back without end.
TEST_F(CriticalErrorWindow, TheWindowAsksAndAHangUpAnswersFail) {
  install_critical_error_handler(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  std::string message, question;
  BomMemCell corner{}, first{};
  when_keys_run_out([&] {
    message = row_text(16);
    question = row_text(17);
    // The window's frame starts at column 3, row 15. The message and the question are on the two
    // rows below its top edge.
    corner = cell(3, 15);
    first = cell(4, 16);
  });
  EXPECT_EQ(pc.hooks().raise_critical_error(CriticalCode::kDriveNotReady), CriticalAnswer::kFail);
  EXPECT_EQ(corner.code, 0x80);
  // The message starts in column 4, just inside the frame.
  const auto not_ready = "드라이브문이 열려 있읍니다."_j;
  EXPECT_EQ(first.kind, BOM_MEM_CELL_WIDE_LEFT);
  // A two-byte character is held in its left cell with the first byte in the low half of the code
  // and the second in the high half.
  EXPECT_EQ(first.code, not_ready.data()[0] | not_ready.data()[1] << 8);
  EXPECT_NE(message.find("드라이브문이 열려 있읍니다."), std::string::npos) << message;
  EXPECT_NE(question.find("다시 시도 할까요? 아님 그만 둘까요? [ Retry / Fail ]"), std::string::npos) << question;
  // The window must come off the stack even when the wait was cut short.
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
}

class CriticalErrorOnFiles : public test::UiTest {
 protected:
  void SetUp() override {
    // This override hides the base fixture's SetUp, which therefore has to be called by name.
    test::UiTest::SetUp();
    // The process number and the test's name keep runs at the same time out of each other's
    // directory.
    dir = std::filesystem::temp_directory_path() /
          ("bom_ui_critical_" + std::to_string(::getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // Drive C is this directory, so C:\SAVE.TXT is the file SAVE.TXT in it, which the test can
    // measure from outside.
    pc.drives().set_drive('C', dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(CriticalErrorOnFiles, FailEndsTheCallWithAnErrorAndRetryRunsItAgain) {
  install_critical_error_handler(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  auto handle = pc.files().create("C:\\SAVE.TXT");
  ASSERT_TRUE(handle.ok());

  // The count of 1 makes just the next write fail. When R runs the write again the fault is used
  // up, and the second try goes through.
  pc.faults().fail_next(FaultOperation::kWrite, EROFS, 1);
  // The answer is typed ahead, since the write itself opens the window and waits for it.
  type("f");
  auto failed = pc.files().write(handle.value, "text", 4);
  EXPECT_EQ(failed.error, DosError::kWriteProtect);

  pc.faults().fail_next(FaultOperation::kWrite, EROFS, 1);
  type("r");
  auto retried = pc.files().write(handle.value, "text", 4);
  EXPECT_TRUE(retried.ok());
  EXPECT_EQ(retried.value, 4u);
  pc.files().close(handle.value);
  // Four bytes in all: the failed write added nothing, and the retried one was written once, not
  // twice. The file is closed first so that its size is final.
  EXPECT_EQ(std::filesystem::file_size(dir / "SAVE.TXT"), 4u);
}

TEST_F(CriticalErrorOnFiles, CtrlBreakChangesNothing) {
  install_critical_error_handler(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  draw_background();
  const ScreenSnapshot before = snapshot();
  // Raised directly on the hook with the handler installed. The snapshot covers the screen alone.
  pc.hooks().raise_break();
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace bom
