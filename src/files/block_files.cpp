#include "files/block_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "config/settings.h"
#include "files/browser.h"
#include "files/disk_change.h"
#include "files/document_format.h"
#include "files/document_lines.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/document_save.h"
#include "files/files.h"
#include "files/paths.h"
#include "files/safe_save.h"
#include "input/input.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "pc/termination_signal.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/block_text.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/ui.h"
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
bool ask_name(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, std::string& name) {
  auto& last = text.doc_files.last_block_file;
  char answer[DOC_NAME_BYTES] = {};
  std::memcpy(answer, last.data(), DOC_NAME_BYTES - 1);
  if (!prompt_plain(text, screen, input, ui, question, answer, DOC_NAME_BYTES - 1)) return false;
  set_name_text(last, answer);
  if (is_blank(answer)) return false;
  name = answer;
  return true;
}

// The name to write: absolute, spelled as typed, with the default extension
// when it has none. A file that exists under the name as typed (a host name with
// blanks or without an extension) keeps that name. Empty, with the error
// recorded, when the name cannot be a file.
std::string write_name(Pc& pc, const Settings& settings, Ui& ui, const std::string& typed, SplitPath& parts) {
  std::string name = typed;
  if (!normalize_document_name(pc, ui, name)) return {};
  const bool exists = !has_wildcards(name) && pc.files().exists(file_path_of(name));
  parts = exists ? split_path_as_is(name) : split_path(name);
  if (parts.name.empty() || has_wildcards(parts.name) || has_wildcards(parts.extension)) {
    ui.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  if (parts.extension.empty() && !exists) {
    parts.extension = "." + first_default_extension(settings);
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

DocumentCode document_block_code(const Settings& settings, const Text& text) {
  return block_code(code_to_write(text.doc_files.file_code, settings.file_code));
}

LineTextOf block_line_text(const Text& text, std::string& current) {
  return [&text, &current](std::uint16_t k) -> std::string_view {
    const BlockState& block = text.block;
    current = block_text_of_line(text.store, block, static_cast<std::uint16_t>(block.block_start_line + k - 1));
    return current;
  };
}

std::uint16_t block_line_count(const BlockState& block) {
  return static_cast<std::uint16_t>(block.block_end_line - block.block_start_line + 1);
}

// In Wansung and CP949 the characters they cannot hold become blanks: the
// user says first.
bool confirm_block_code(Text& text, Screen& screen, Input& input, Ui& ui, const DocumentCode& code) {
  std::string current;
  return confirm_code_blanks(text, screen, input, ui, code.code, block_line_count(text.block),
                             block_line_text(text, current), text.doc_files.foreign_chars) == 1;
}

DosError write_block_lines(Pc& pc, const Text& text, std::uint8_t* io_buffer, DosHandle handle,
                           const DocumentCode& code) {
  std::string current;
  return write_document(block_line_count(text.block), block_line_text(text, current), code, io_buffer, IO_BUFFER_SIZE,
                        dos_file_sink(pc.files(), handle), &text.doc_files.foreign_chars);
}

// How a block is added to an existing file: never in another code than
// the file's own.
struct AppendCode {
  DocumentCode code;
  bool line_end_first = false;  // a file whose last line has no line end
  DosError error = DosError::kNone;
  bool told = false;  // the user was told of the error already
};

AppendCode append_code(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                       std::uint8_t* io_buffer, const std::string& path, bool exists) {
  AppendCode append;
  append.code = document_block_code(settings, text);
  if (!exists) return append;
  DosFiles& files = pc.files();
  auto opened = open_text_file(pc, text, screen, input, ui, path, PlainFileRule::kAny);
  if (!opened.ok()) {
    append.error = opened.error;
    append.told = true;
    return append;
  }
  const FileCode found = decide_file_code(pc, settings, io_buffer, opened.value);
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

DosError write_line_end(Pc& pc, DosHandle handle, bool crlf) {
  static constexpr std::uint8_t CR_LF[] = {0x0D, 0x0A};
  return dos_file_sink(pc.files(), handle)(crlf ? CR_LF : CR_LF + 1, crlf ? 2 : 1);
}

// Copies the file at path into the open handle from its start.
DosError copy_old_contents(Pc& pc, std::uint8_t* io_buffer, const std::string& path, DosHandle to) {
  DosFiles& files = pc.files();
  PlainFileRefusal refused;
  auto from = files.open_plain_file(path, PlainFileRule::kAny, refused);
  if (!from.ok()) return from.error;
  DosError error = DosError::kNone;
  for (;;) {
    auto got = files.read(from.value, io_buffer, IO_BUFFER_SIZE);
    if (!got.ok()) {
      error = got.error;
      break;
    }
    if (got.value == 0) break;
    auto put = files.write(to, io_buffer, got.value);
    if (!put.ok() || put.value != got.value) {
      error = put.ok() ? DosError::kDiskFull : put.error;
      break;
    }
  }
  files.close(from.value);
  return error;
}

void show_count(Screen& screen, unsigned count) {
  char text[16];
  std::snprintf(text, sizeof text, "%4u", count);
  draw_text(screen, 12, screen.crt().last_row(), text);
}

// The name to read: as typed when such a file exists, else with the
// default extension when it has none, resolved by the browser. Empty when
// nothing was chosen.
std::string read_name(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                      const std::string& typed) {
  std::string name = typed;
  if (!has_wildcards(name)) {
    std::string as_is = name;
    if (normalize_path(pc, ui, as_is)) {
      const auto attributes = pc.files().attributes(file_path_of(as_is));
      if (attributes.ok() && (attributes.value & ATTR_DIRECTORY) == 0) return as_is;
    }
  }
  if (split_path(name).extension.empty()) name += "." + first_default_extension(settings);
  if (!browse_directory(pc, settings, text, screen, input, ui, files, name)) return {};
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

int read_file_lines(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                    Files& files_part, std::uint8_t* io_buffer) {
  if (io_buffer == nullptr) return show_error(text, screen, input, ui, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(text, screen, input, ui, READ_QUESTION.view(), typed)) return 0;
  const std::string name = read_name(pc, settings, text, screen, input, ui, files_part, typed);
  if (name.empty()) return 0;
  DosFiles& files = pc.files();
  auto opened = open_text_file(pc, text, screen, input, ui, file_path_of(name), PlainFileRule::kAny);
  if (!opened.ok()) return 0;
  open_message(screen, input, ui, READING.view());

  LineStore& store = text.store;
  FarHeap& heap = pc.far_heap();
  const std::uint16_t before = store.line_count;
  // The file's code is decided as a document load decides it.
  const FileCode found = decide_file_code(pc, settings, io_buffer, opened.value);
  // The window says the code the file is read in.
  close_window(text, screen, input, ui);
  open_message(screen, input, ui, reading_text_with_code(READING.view(), found.code));
  LinesRead read;
  if (found.scan.error != DosError::kNone) read.read_error = found.scan.error;
  else
    read = read_document_lines(
        pc, text, io_buffer, opened.value, found.code, PROGRESS_STEP,
        [&](unsigned count) { show_count(screen, count); }, foreign_chars_to_fill(settings, text));
  show_count(screen, store.line_count);
  files.close(opened.value);
  close_window(text, screen, input, ui);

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
    show_message(text, screen, input, ui, NUL_IN_FILE.view());
    return 0;
  }
  if (read.read_error != DosError::kNone) show_error(text, screen, input, ui, read.read_error);
  if (read.out_of_memory || heap.free_bytes() < LOAD_MEMORY_RESERVE)
    show_message(text, screen, input, ui, WORKSPACE_SHORT.view());
  if (store.line_count == store.max_lines) show_message(text, screen, input, ui, TOO_MANY_LINES_IN_FILE.view());
  if (read.cut_line) show_message(text, screen, input, ui, LONG_LINES_CUT.view());
  if (const std::string notice = unkept_notice(read); !notice.empty()) show_message(text, screen, input, ui, notice);
  return 1;
}

int write_block_to_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                        std::uint8_t* io_buffer) {
  if (io_buffer == nullptr) return show_error(text, screen, input, ui, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(text, screen, input, ui, WRITE_QUESTION.view(), typed)) return 0;
  SplitPath parts;
  const std::string name = write_name(pc, settings, ui, typed, parts);
  if (name.empty()) return show_error(text, screen, input, ui);
  // Adding to a file is ^K A; writing replaces it, so the user says first.
  if (!confirm_replace_file(pc, text, screen, input, ui, name)) return 0;
  const DocumentCode code = document_block_code(settings, text);
  if (!confirm_block_code(text, screen, input, ui, code)) return 0;
  SafeSave save;
  save.path = file_path_of(name);
  if (settings.backup_on_save && !is_backup_extension(parts.extension) && pc.files().exists(save.path))
    save.backup_path = parts.drive + parts.directory + parts.name + ".BAK";
  open_message(screen, input, ui, WRITING.view());
  BackupNote backup;
  const DosError error = save_file_safely(
      pc, save, [&](DosHandle handle) { return write_block_lines(pc, text, io_buffer, handle, code); }, io_buffer,
      IO_BUFFER_SIZE, &backup);
  close_window(text, screen, input, ui);
  if (error != DosError::kNone) return show_error(text, screen, input, ui, error);
  tell_missing_backup(text, screen, input, ui, backup);
  return 1;
}

int append_block_to_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         std::uint8_t* io_buffer) {
  if (io_buffer == nullptr) return show_error(text, screen, input, ui, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(text, screen, input, ui, APPEND_QUESTION.view(), typed)) return 0;
  SplitPath parts;
  const std::string name = write_name(pc, settings, ui, typed, parts);
  if (name.empty()) return show_error(text, screen, input, ui);
  SafeSave save;
  save.path = file_path_of(name);
  const bool exists = pc.files().exists(save.path);
  const AppendCode append = append_code(pc, settings, text, screen, input, ui, io_buffer, save.path, exists);
  if (append.error != DosError::kNone) return append.told ? 0 : show_error(text, screen, input, ui, append.error);
  if (!confirm_block_code(text, screen, input, ui, append.code)) return 0;
  open_message(screen, input, ui, exists ? APPENDING.view() : WRITING.view());
  const DosError error = save_file_safely(
      pc, save,
      [&](DosHandle handle) {
        if (exists) {
          const DosError copied = copy_old_contents(pc, io_buffer, save.path, handle);
          if (copied != DosError::kNone) return copied;
          if (append.line_end_first) {
            const DosError ended = write_line_end(pc, handle, append.code.crlf != 0);
            if (ended != DosError::kNone) return ended;
          }
        }
        return write_block_lines(pc, text, io_buffer, handle, append.code);
      },
      io_buffer, IO_BUFFER_SIZE);
  close_window(text, screen, input, ui);
  if (error != DosError::kNone) return show_error(text, screen, input, ui, error);
  return 1;
}

}  // namespace bom
