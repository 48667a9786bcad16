/*
 * Lets the user decide in a small window whether a failing DOS operation is retried or failed, and
 * makes Ctrl-Break do nothing. Installing puts both handlers into the virtual PC's hooks and
 * returns the earlier ones, which restore_break_handler needs later. A critical error can come in
 * the middle of a command, so the handler closes its window and puts back the reverse state and
 * the last key before it answers.
 */
#include "ui/critical_error.h"

#include "chars/korean_literal.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto WRITE_PROTECTED = "쓰기 방지 텝이 붙어 있읍니다."_j;
constexpr auto UNKNOWN_UNIT = "쓸수 있는 단위체가 아닙니다."_j;
constexpr auto DRIVE_NOT_READY = "드라이브문이 열려 있읍니다."_j;
constexpr auto DATA_ERROR = "데이터 체크 에러가 발생했읍니다."_j;
constexpr auto OUT_OF_PAPER = "프린터 종이가 없습니다."_j;
constexpr auto WRITE_FAULT = "쓰기가 불가능합니다."_j;
constexpr auto READ_FAULT = "읽기가 불가능합니다."_j;
constexpr auto OTHER_ERROR = "도스 처리에서 에러가 발생했읍니다."_j;
constexpr auto RETRY_OR_FAIL = "다시 시도 할까요? 아님 그만 둘까요? [ Retry / Fail ]"_j;

// The window and where its two lines go.
constexpr int WINDOW_LEFT = 3, WINDOW_TOP = 15, WINDOW_RIGHT = 58, WINDOW_BOTTOM = 18;
// These follow from the window's edges: the text starts one column inside the left edge at 3, and
// rows 16 and 17 lie between the top at 15 and the bottom at 18. Move them together with the
// window.
constexpr int TEXT_COL = 4, MESSAGE_ROW = 16, QUESTION_ROW = 17;

// The keyboard's last-key variables, kept across the handler so that the
// command that met the error still sees its own key.
struct LastKey {
  KeyCode key_code;
  std::uint16_t key_char, key_raw, key_extended, menu_active;
};

// The values are matched to the fields of LastKey by position, so their order here must follow the
// struct.
LastKey save_last_key(const Keyboard& kb) {
  return {kb.key_code, kb.key_char, kb.key_raw, kb.key_extended, kb.menu_active};
}

void restore_last_key(Keyboard& kb, const LastKey& k) {
  kb.key_code = k.key_code;
  kb.key_char = k.key_char;
  kb.key_raw = k.key_raw;
  kb.key_extended = k.key_extended;
  kb.menu_active = k.menu_active;
}

}  // namespace

// Codes without a case of their own get the general message, so the window has a text for every
// code.
std::string_view critical_error_message(CriticalCode code) {
  switch (code) {
    case CriticalCode::kWriteProtect: return WRITE_PROTECTED;
    case CriticalCode::kUnknownUnit: return UNKNOWN_UNIT;
    case CriticalCode::kDriveNotReady: return DRIVE_NOT_READY;
    case CriticalCode::kDataError: return DATA_ERROR;
    case CriticalCode::kPrinterOutOfPaper: return OUT_OF_PAPER;
    case CriticalCode::kWriteFault: return WRITE_FAULT;
    case CriticalCode::kReadFault: return READ_FAULT;
    default: return OTHER_ERROR;
  }
}

CriticalAnswer critical_error_handler(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, CriticalCode code) {
  // Returns before anything is drawn or saved, so there is nothing to undo.
  if (!screen.crt_driver || pc.hung_up()) return CriticalAnswer::kFail;
  Keyboard& kb = input.keyboard;
  // Taken before the loop below reads its first key, which replaces these variables.
  const LastKey before = save_last_key(kb);

  push_reverse(screen);
  open_window(screen, input, ui, WINDOW_LEFT, WINDOW_TOP, WINDOW_RIGHT, WINDOW_BOTTOM);
  draw_text(screen, TEXT_COL, MESSAGE_ROW, critical_error_message(code));
  draw_text(screen, TEXT_COL, QUESTION_ROW, RETRY_OR_FAIL);

  // Fail is the starting value, so F and a hang-up only have to leave the loop; R alone changes
  // it.
  CriticalAnswer answer = CriticalAnswer::kFail;
  for (;;) {
    const KeyCode key = kb.get_command_key();  // a pasted r is no Retry
    if (key == 'R' || key == 'r') {
      answer = CriticalAnswer::kRetry;
      break;
    }
    if (key == 'F' || key == 'f') break;
    // After a hang-up only Esc keys come: fail rather than wait for ever.
    if (pc.hung_up()) break;
  }

  // Undone in the reverse order of the set-up. The keyboard variables come last, when no more keys
  // are read.
  close_window(text, screen, input, ui);
  pop_reverse(screen);
  restore_last_key(kb, before);
  return answer;
}

void break_handler() {}

SavedVectors install_critical_error_handler(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  InterruptHooks& hooks = pc.hooks();
  SavedVectors saved;
  // Each install call hands back the hook it replaces, and that is what is saved.
  saved.break_vector = hooks.install_break(&break_handler);
  // The hook receives only the error code, so the lambda carries the five objects by reference.
  // They must stay alive at the same address as long as the hook can be called.
  saved.critical_error_vector = hooks.install_critical_error([&pc, &text, &screen, &input, &ui](CriticalCode code) {
    return critical_error_handler(pc, text, screen, input, ui, code);
  });
  return saved;
}

// The hook this replaces is dropped, and saved is left unchanged.
void restore_break_handler(Pc& pc, const SavedVectors& saved) { pc.hooks().install_break(saved.break_vector); }

}  // namespace bom
