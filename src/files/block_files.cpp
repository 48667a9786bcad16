#include "files/block_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chars/korean_literal.h"
#include "files/browser.h"
#include "config/file_codes.h"
#include "files/disk_change.h"
#include "files/document_format.h"
#include "files/document_lines.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/document_save.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "files/safe_save.h"
#include "pc/host_names.h"
#include "pc/termination_signal.h"
#include "screen/drawing.h"
#include "text/block_text.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto READ_QUESTION = "읽을 문단의 이름이 뭔가요?"_j;
constexpr auto WRITE_QUESTION = "저장할 문단의 이름이 뭔가요?"_j;
constexpr auto APPEND_QUESTION = "어느 문서 뒤에 붙여 드릴까요?"_j;
constexpr auto READING = "지금 문단을 읽는 중입니다."_j;
constexpr auto WRITING = "지금 문단을 쓰고 있는 중입니다."_j;
constexpr auto APPENDING = "블럭을 씁니다."_j;
constexpr auto WORKSPACE_SHORT = "작업영역이 부족합니다."_j;
constexpr auto TOO_MANY_LINES_IN_FILE = "너무 많은 행이 있는 문서네요."_j;
constexpr auto LONG_LINES_CUT = "254 칸을 넘는 행이 존재합니다."_j;
constexpr auto NUL_IN_FILE = "널 문자가 들어 있는 화일이라 읽지 않았습니다."_j;

constexpr int PROGRESS_STEP = 50;

bool is_blank(const char* text) { return std::strspn(text, " ") == std::strlen(text); }

// The prompt with last_block_file offered; the answer is kept there.
bool ask_name(FilesContext& ed, std::string_view question, std::string& name) {
  auto& last = ed.doc_files.last_block_file;
  char answer[DOC_NAME_BYTES] = {};
  std::memcpy(answer, last.data(), DOC_NAME_BYTES - 1);
  if (!prompt_plain(ed, question, answer, DOC_NAME_BYTES - 1)) return false;
  set_name_text(last, answer);
  if (is_blank(answer)) return false;
  name = answer;
  return true;
}

// The name to write: absolute, spelled as typed, with the default extension
// when it has none. A file that exists under the name as typed (a host name with
// blanks or without an extension) keeps that name. Empty, with the error
// recorded, when the name cannot be a file.
std::string write_name(FilesContext& ed, const std::string& typed, SplitPath& parts) {
  std::string name = typed;
  if (!normalize_document_name(ed, name)) return {};
  const bool exists = !has_wildcards(name) && ed.pc.files().exists(file_path_of(name));
  parts = exists ? split_path_as_is(name) : split_path(name);
  if (parts.name.empty() || has_wildcards(parts.name) || has_wildcards(parts.extension)) {
    ed.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  if (parts.extension.empty() && !exists) {
    parts.extension = "." + first_default_extension(ed);
    if (has_wildcards(parts.extension)) parts.extension = ".";
  }
  return parts.joined();
}

// The code a block is written in: the document's. A UTF-8 block file ends
// its last line too and has no byte order mark (the block is not the
// document's start).
DocumentCode block_code(const DocumentCode& code) {
  DocumentCode c = code;
  c.bom = 0;
  c.final_eol = 1;
  return c;
}

DocumentCode document_block_code(FilesContext& ed) {
  return block_code(code_to_write(ed.doc_files.file_code, ed.settings().file_code));
}

LineTextOf block_line_text(FilesContext& ed, std::string& current) {
  return [&ed, &current](std::uint16_t k) -> std::string_view {
    const BlockState& block = ed.block;
    current = block_text_of_line(ed.store, block, static_cast<std::uint16_t>(block.block_start_line + k - 1));
    return current;
  };
}

std::uint16_t block_line_count(const BlockState& block) {
  return static_cast<std::uint16_t>(block.block_end_line - block.block_start_line + 1);
}

// In Wansung and CP949 the characters they cannot hold become blanks: the
// user says first.
bool confirm_block_code(FilesContext& ed, const DocumentCode& code) {
  std::string current;
  return confirm_code_blanks(ed, code.code, block_line_count(ed.block), block_line_text(ed, current),
                             ed.doc_files.foreign_chars) == 1;
}

DosError write_block_lines(FilesContext& ed, DosHandle handle, const DocumentCode& code) {
  std::string current;
  return write_document(block_line_count(ed.block), block_line_text(ed, current), code, ed.io_buffer,
                        IO_BUFFER_SIZE, dos_file_sink(ed.pc.files(), handle), &ed.doc_files.foreign_chars);
}

// How a block is added to an existing file: never in another code than
// the file's own.
struct AppendCode {
  DocumentCode code;
  bool line_end_first = false;  // a file whose last line has no line end
  DosError error = DosError::kNone;
  bool told = false;  // the user was told of the error already
};

AppendCode append_code(FilesContext& ed, const std::string& path, bool exists) {
  AppendCode append;
  append.code = document_block_code(ed);
  if (!exists) return append;
  DosFiles& files = ed.pc.files();
  auto opened = open_text_file(ed, path, PlainFileRule::kAny);
  if (!opened.ok()) {
    append.error = opened.error;
    append.told = true;
    return append;
  }
  const FileCode found = decide_file_code(ed, opened.value);
  files.close(opened.value);
  const CodeScan& scan = found.scan;
  if (scan.error != DosError::kNone) {
    append.error = scan.error;
    return append;
  }
  // An empty file takes the block as a new one would.
  if (scan.empty) return append;
  DocumentCode code = block_code(found.code);
  // Plain ASCII is in no code of its own: a UTF-8 document's block goes in
  // as UTF-8 unless the file ends as a DOS document does.
  const bool plain = scan.valid_utf8 && !scan.multi_byte;
  if (plain && append.code.code == FILE_CODE_UTF8 && !scan.ends_in_end_marker) {
    code = block_code(with_file_form(decide_document_code(scan, FILE_CODE_UTF8), scan));
    if (!scan.lf_seen) code.crlf = append.code.crlf;
  }
  append.code = code;
  // The block starts a line of its own, in every code.
  append.line_end_first = !scan.ends_in_lf && !scan.ends_in_end_marker;
  return append;
}

DosError write_line_end(FilesContext& ed, DosHandle handle, bool crlf) {
  static constexpr std::uint8_t CR_LF[] = {0x0D, 0x0A};
  return dos_file_sink(ed.pc.files(), handle)(crlf ? CR_LF : CR_LF + 1, crlf ? 2 : 1);
}

// Copies the file at path into the open handle from its start.
DosError copy_old_contents(FilesContext& ed, const std::string& path, DosHandle to) {
  DosFiles& files = ed.pc.files();
  PlainFileRefusal refused;
  auto from = files.open_plain_file(path, PlainFileRule::kAny, refused);
  if (!from.ok()) return from.error;
  DosError error = DosError::kNone;
  for (;;) {
    auto got = files.read(from.value, ed.io_buffer, IO_BUFFER_SIZE);
    if (!got.ok()) {
      error = got.error;
      break;
    }
    if (got.value == 0) break;
    auto put = files.write(to, ed.io_buffer, got.value);
    if (!put.ok() || put.value != got.value) {
      error = put.ok() ? DosError::kDiskFull : put.error;
      break;
    }
  }
  files.close(from.value);
  return error;
}

void show_count(FilesContext& ed, unsigned count) {
  char text[16];
  std::snprintf(text, sizeof text, "%4u", count);
  draw_text(ed, 12, ed.crt().last_row(), text);
}

// The name to read: as typed when such a file exists, else with the
// default extension when it has none, resolved by the browser. Empty when
// nothing was chosen.
std::string read_name(FilesContext& ed, const std::string& typed) {
  std::string name = typed;
  if (!has_wildcards(name)) {
    std::string as_is = name;
    if (normalize_path(ed, as_is)) {
      const auto attributes = ed.pc.files().attributes(file_path_of(as_is));
      if (attributes.ok() && (attributes.value & ATTR_DIRECTORY) == 0) return as_is;
    }
  }
  if (split_path(name).extension.empty()) name += "." + first_default_extension(ed);
  if (!browse_directory(ed, name)) return {};
  return name;
}

}  // namespace

std::string block_text_of_line(const LineStore& store, const BlockState& b, std::uint16_t i) {
  const std::string_view text = store.line_text(i);
  if (b.block_kind == BLOCK_LINE) return std::string(text);
  const bool single = b.block_start_line == b.block_end_line;
  if (b.block_kind == BLOCK_COLUMN || (single && b.block_end_col < BLOCK_END_OF_LINE)) {
    const ColumnSpan span = column_span_of(text, b.block_start_col, b.block_end_col);
    return column_span(text, span.left, std::min(span.right, LINE_COLUMNS));
  }
  // A character block over lines, or one line through its end (which is
  // not padded out to the last column).
  if (i == b.block_start_line) return std::string(from_column(text, char_block_start(text, b.block_start_col)));
  if (i == b.block_end_line && b.block_end_col < BLOCK_END_OF_LINE)
    return std::string(head_bytes(text, char_block_end_byte(text, b.block_end_col)));
  return std::string(text);
}

int read_file_lines(FilesContext& ed) {
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(ed, READ_QUESTION.view(), typed)) return 0;
  const std::string name = read_name(ed, typed);
  if (name.empty()) return 0;
  DosFiles& files = ed.pc.files();
  auto opened = open_text_file(ed, file_path_of(name), PlainFileRule::kAny);
  if (!opened.ok()) return 0;
  open_message(ed, READING.view());

  LineStore& store = ed.store;
  FarHeap& heap = ed.pc.far_heap();
  const std::uint16_t before = store.line_count;
  // The file's code is decided as a document load decides it.
  const FileCode found = decide_file_code(ed, opened.value);
  // The window says the code the file is read in.
  close_window(ed);
  open_message(ed, reading_text_with_code(READING.view(), found.code));
  LinesRead read;
  if (found.scan.error != DosError::kNone) read.read_error = found.scan.error;
  else read = read_document_lines(ed, opened.value, found.code, PROGRESS_STEP,
                                  [&](unsigned count) { show_count(ed, count); }, foreign_chars_to_fill(ed));
  show_count(ed, store.line_count);
  files.close(opened.value);
  close_window(ed);

  // Told to end: what was read goes again, so that the rescue keeps the
  // document as it was.
  const bool ended = termination_requested();
  if (read.nul_byte || ended) {
    // A line's text ends at a NUL: the file cannot be held whole, so none of it is.
    for (std::uint32_t i = before + 1u; i <= store.line_count; ++i) {
      heap.free(store.line_table.get(i));
      store.line_table.set(i, nullptr);
    }
    store.line_count = before;
    if (ended) return 0;
    show_message(ed, NUL_IN_FILE.view());
    return 0;
  }
  if (read.read_error != DosError::kNone) show_error(ed, read.read_error);
  if (read.out_of_memory || heap.free_bytes() < LOAD_MEMORY_RESERVE) show_message(ed, WORKSPACE_SHORT.view());
  if (store.line_count == store.max_lines) show_message(ed, TOO_MANY_LINES_IN_FILE.view());
  if (read.cut_line) show_message(ed, LONG_LINES_CUT.view());
  if (const std::string notice = unkept_notice(read); !notice.empty()) show_message(ed, notice);
  return 1;
}

int write_block_to_file(FilesContext& ed) {
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(ed, WRITE_QUESTION.view(), typed)) return 0;
  SplitPath parts;
  const std::string name = write_name(ed, typed, parts);
  if (name.empty()) return show_error(ed);
  // Adding to a file is ^K A; writing replaces it, so the user says first.
  if (!confirm_replace_file(ed, name)) return 0;
  const DocumentCode code = document_block_code(ed);
  if (!confirm_block_code(ed, code)) return 0;
  SafeSave save;
  save.path = file_path_of(name);
  if (ed.settings().backup_on_save && !is_backup_extension(parts.extension) && ed.pc.files().exists(save.path))
    save.backup_path = parts.drive + parts.directory + parts.name + ".BAK";
  open_message(ed, WRITING.view());
  BackupNote backup;
  const DosError error = save_file_safely(
      ed.pc, save, [&](DosHandle handle) { return write_block_lines(ed, handle, code); }, ed.io_buffer, IO_BUFFER_SIZE,
      &backup);
  close_window(ed);
  if (error != DosError::kNone) return show_error(ed, error);
  tell_missing_backup(ed, backup);
  return 1;
}

int append_block_to_file(FilesContext& ed) {
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(ed, APPEND_QUESTION.view(), typed)) return 0;
  SplitPath parts;
  const std::string name = write_name(ed, typed, parts);
  if (name.empty()) return show_error(ed);
  SafeSave save;
  save.path = file_path_of(name);
  const bool exists = ed.pc.files().exists(save.path);
  const AppendCode append = append_code(ed, save.path, exists);
  if (append.error != DosError::kNone) return append.told ? 0 : show_error(ed, append.error);
  if (!confirm_block_code(ed, append.code)) return 0;
  open_message(ed, exists ? APPENDING.view() : WRITING.view());
  const DosError error = save_file_safely(
      ed.pc, save,
      [&](DosHandle handle) {
        if (exists) {
          const DosError copied = copy_old_contents(ed, save.path, handle);
          if (copied != DosError::kNone) return copied;
          if (append.line_end_first) {
            const DosError ended = write_line_end(ed, handle, append.code.crlf != 0);
            if (ended != DosError::kNone) return ended;
          }
        }
        return write_block_lines(ed, handle, append.code);
      },
      ed.io_buffer, IO_BUFFER_SIZE);
  close_window(ed);
  if (error != DosError::kNone) return show_error(ed, error);
  return 1;
}

}  // namespace bom
