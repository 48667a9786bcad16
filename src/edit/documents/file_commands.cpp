/*
 * Two commands that prompt for one line of text and pass it on, the pattern to the directory
 * browser and the directory through normalize_path to the DOS path state. Both return 0 from a
 * cancelled prompt before anything else is done.
 */
#include "edit/documents/file_commands.h"

#include <array>
#include <cstring>
#include <string>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "files/browser.h"
#include "files/paths.h"
#include "ui/messages.h"
#include "ui/prompt.h"

namespace bom {

namespace {

constexpr auto ASK_PATTERN = "어떤형태의 화일을 찾기 원하십니까?"_j;
constexpr auto ASK_DIRECTORY = "새로운 지정을 원하는 디렉토리를 써주세요."_j;

bool names_drive(const char* text) {
  const char c = text[0];
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && text[1] == ':';
}

}  // namespace

int file_list(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files) {
  // One byte beyond the limit given to the prompt, for the terminating null.
  std::array<char, DOS_PATH_LIMIT + 1> answer{};
  std::strcpy(answer.data(), "*.*");
  if (!prompt_plain(text, screen, input, ui, ASK_PATTERN.view(), answer.data(), static_cast<int>(DOS_PATH_LIMIT)))
    return 0;
  std::string pattern = answer.data();
  return browse_directory(pc, settings, text, screen, input, ui, files, pattern);
}

int change_directory(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  std::array<char, DOS_PATH_LIMIT + 1> answer{};
  if (!prompt_plain(text, screen, input, ui, ASK_DIRECTORY.view(), answer.data(), static_cast<int>(DOS_PATH_LIMIT)))
    return 0;
  std::string directory = answer.data();
  if (!normalize_path(pc, ui, directory)) return show_error(text, screen, input, ui);
  // The directory first: a refused one leaves the current drive as it was.
  DosStatus status = pc.paths().change_directory(directory);
  // The typed answer decides whether the drive changes, but the letter is taken from the
  // normalized string: "b:\text" switches drives, while "\text" leaves the current one alone.
  if (status.ok() && names_drive(answer.data())) status = pc.paths().set_current_drive(directory[0]);
  if (!status.ok()) return show_error(text, screen, input, ui, status.error);
  return 1;
}

}  // namespace bom
