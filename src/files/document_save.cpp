#include "files/document_save.h"

#include <cstring>
#include <string>

#include "chars/korean_literal.h"
#include "files/document_format.h"
#include "files/document_names.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "files/safe_save.h"
#include "files/work_area_switch.h"
#include "pc/host_names.h"
#include "text/work_areas.h"
#include "ui/doc_window.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto SAVE_NAME_QUESTION = "저장할 문서의 이름이 뭔가요?"_j;
constexpr auto WRITING = "쓰고 있는 중입니다."_j;
constexpr auto CONVERTING_AND_WRITING = " 코드 변환과 쓰기 중입니다. "_j;
constexpr auto OVERWRITE_PARTIAL = "다 읽지 못한 문서입니다. 원래 화일 위에 저장할까요?"_j;

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The name to save under: upper case, absolute, with the default extension
// when it has none. Empty (the error recorded for show_error) when the
// name cannot be a file.
std::string completed_name(FilesContext& ed, SplitPath& parts) {
  std::string name = upper_ascii(name_text(ed.doc.doc_name));
  if (!normalize_path(ed, name)) return {};
  // A file that exists under the name as it stands (a host name with
  // blanks) is saved under that name; other names are taken apart.
  const bool exists = !has_wildcards(name) && ed.pc.files().exists(file_path_of(name));
  parts = exists ? split_path_as_is(name) : split_path(name);
  if (parts.name.empty() || has_wildcards(parts.name) || has_wildcards(parts.extension)) {
    ed.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  if (parts.extension.empty()) {
    parts.extension = "." + first_default_extension(ed);
    if (has_wildcards(parts.extension)) parts.extension = ".";
  }
  name = parts.joined();
  if (!set_name_text(ed.doc.doc_name, name)) {
    ed.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  return name;
}

}  // namespace

bool edit_line_in_store(const LineStore& store) {
  std::size_t last = LINE_COLUMNS;
  while (last > 0 && store.edit_line.text[last] == ' ') --last;
  const std::string_view typed(reinterpret_cast<const char*>(store.edit_line.text.data() + 1), last);
  return typed == store.line_text(store.cur_line);
}

int save_document(FilesContext& ed) { return save_document_with(ed, nullptr); }

int save_document_with(FilesContext& ed, const LineOverride* override_line) {
  // The I/O buffer comes from start-up; without it nothing can be written.
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  DocState& doc = ed.doc;
  if (!doc.doc_named) {
    char answer[DOC_NAME_BYTES] = {};
    std::memcpy(answer, doc.doc_name.data(), DOC_NAME_BYTES - 1);
    if (!prompt_plain(ed, SAVE_NAME_QUESTION.view(), answer, DOC_NAME_BYTES - 1)) return 0;
    if (is_blank(answer)) return 0;
    set_name_text(doc.doc_name, answer);
  }
  SplitPath parts;
  const std::string name = completed_name(ed, parts);
  if (name.empty()) return show_error(ed);
  if (ed.doc_files.partial && ed.pc.files().exists(file_path_of(name))) {
    // The lines past the point where loading stopped exist only in the file
    // (which a new name may name too); a file not there yet loses nothing.
    int overwrite = 0;
    if (ask_yes_no(ed, OVERWRITE_PARTIAL.view(), overwrite) != 1 || overwrite != 1) return 0;
  }

  SafeSave save;
  save.path = file_path_of(name);
  if (ed.settings().backup_on_save && !is_backup_extension(parts.extension))
    save.backup_path = parts.drive + parts.directory + parts.name + ".BAK";

  const bool wansung = ed.settings().file_code == 1;
  const LineStore& store = ed.store;
  const LineTextOf line_text = [&](std::uint16_t i) {
    if (override_line && override_line->line == i) return override_line->text;
    return store.line_text(i);
  };
  DosFiles& files = ed.pc.files();
  const ContentsWriter write_contents = [&](DosHandle handle) {
    return write_document(store.line_count, line_text, wansung, ed.io_buffer, IO_BUFFER_SIZE,
                          dos_file_sink(files, handle));
  };
  open_message(ed, wansung ? CONVERTING_AND_WRITING.view() : WRITING.view());
  const DosError error = save_file_safely(ed.pc, save, write_contents, ed.io_buffer, IO_BUFFER_SIZE);
  close_window(ed);
  if (error != DosError::kNone) return show_error(ed, error);

  doc.modified = 0;
  ed.doc_files.partial = 0;
  ed.work_areas[ed.cur_area].doc.modified = 0;
  normalize_path(ed, doc.doc_name);
  doc.doc_named = 1;
  draw_status(ed);
  ed.store.load_edit_line();
  return 1;
}

int save_document_as(FilesContext& ed) {
  char answer[DOC_NAME_BYTES] = {};
  if (!prompt_plain(ed, SAVE_NAME_QUESTION.view(), answer, DOC_NAME_BYTES - 1) || is_blank(answer)) return 0;
  set_name_text(ed.doc.doc_name, answer);
  ed.doc.doc_named = 1;
  const int result = save_document(ed);
  draw_status(ed);
  return result;
}

int save_all_documents(FilesContext& ed) {
  // Switching areas reloads the edit line from the store: typing that
  // cannot be stored first would be lost, so nothing is switched then.
  if (!edit_line_in_store(ed.store) && !ed.store.store_edit_line()) return 0;
  const int active = ed.cur_area;
  int result = 1;
  for (int i = 0; i < WORK_AREAS; ++i) {
    switch_area(ed, i);
    if (!ed.doc.modified) continue;
    redraw_window(ed);
    result = save_document(ed);
    if (result != 1) break;
  }
  switch_area(ed, active);
  return result;
}

}  // namespace bom
