#include "files/block_files.h"

#include <cstdio>
#include <cstring>

#include "chars/korean_literal.h"
#include "files/browser.h"
#include "files/document_format.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "files/safe_save.h"
#include "pc/host_names.h"
#include "screen/drawing.h"
#include "text/block_text.h"
#include "text/line_record.h"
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

// The name to write: upper case, absolute, with the default extension when
// it has none. A file that exists under the name as typed (a host name with
// blanks or without an extension) keeps that name. Empty, with the error
// recorded, when the name cannot be a file.
std::string write_name(FilesContext& ed, const std::string& typed, SplitPath& parts) {
  std::string name = upper_ascii(typed);
  if (!normalize_path(ed, name)) return {};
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

DosError write_block_lines(FilesContext& ed, DosHandle handle) {
  const LineStore& store = ed.store;
  const BlockState& block = ed.block;
  std::string current;
  const LineTextOf line_text = [&](std::uint16_t k) -> std::string_view {
    current = block_text_of_line(store, block, static_cast<std::uint16_t>(block.block_start_line + k - 1));
    return current;
  };
  const auto count = static_cast<std::uint16_t>(block.block_end_line - block.block_start_line + 1);
  return write_document(count, line_text, ed.settings().file_code == 1, ed.io_buffer, IO_BUFFER_SIZE,
                        dos_file_sink(ed.pc.files(), handle));
}

// Copies the file at path into the open handle from its start.
DosError copy_old_contents(FilesContext& ed, const std::string& path, DosHandle to) {
  DosFiles& files = ed.pc.files();
  auto from = files.open(path, OpenMode::kRead);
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
  return upper_ascii(name);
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
  auto opened = files.open(file_path_of(name), OpenMode::kRead);
  if (!opened.ok()) return show_error(ed, opened.error);
  open_message(ed, READING.view());

  LineStore& store = ed.store;
  FarHeap& heap = ed.pc.far_heap();
  const std::uint16_t before = store.line_count;
  const std::size_t table_room = store.line_table.count() > 0 ? store.line_table.count() - 1 : 0;
  const std::size_t limit = std::min<std::size_t>(store.max_lines, table_room);
  DocumentReader reader(files, opened.value, ed.io_buffer, IO_BUFFER_SIZE);
  std::uint8_t text[LINE_READ_LIMIT];
  bool cut = false;
  bool nul = false;
  bool no_room = false;
  DosError error = DosError::kNone;
  while (store.line_count < limit) {
    const ReadLine line = reader.read_line(text);
    if (line.nul_byte) {
      nul = true;
      break;
    }
    if (!line.got_bytes) {
      if (line.error != DosError::kNone) {
        error = line.error;
        break;
      }
      if (!line.at_end_marker) break;
      reader.skip_end_marker();
      continue;
    }
    cut = cut || line.cut;
    std::uint8_t* record = new_line_record(heap, text, line.length);
    if (record == nullptr) {
      no_room = true;
      break;
    }
    store.line_table.set(++store.line_count, record);
    if ((store.line_count - before) % PROGRESS_STEP == 0) show_count(ed, store.line_count);
    if (heap.free_bytes() <= LOAD_MEMORY_RESERVE) break;
  }
  show_count(ed, store.line_count);
  files.close(opened.value);
  close_window(ed);

  if (nul) {
    // A line's text ends at a NUL: the file cannot be held whole, so none of it is.
    for (std::uint32_t i = before + 1u; i <= store.line_count; ++i) {
      heap.free(store.line_table.get(i));
      store.line_table.set(i, nullptr);
    }
    store.line_count = before;
    show_message(ed, NUL_IN_FILE.view());
    return 0;
  }
  if (error != DosError::kNone) show_error(ed, error);
  if (no_room || heap.free_bytes() < LOAD_MEMORY_RESERVE) show_message(ed, WORKSPACE_SHORT.view());
  if (store.line_count == store.max_lines) show_message(ed, TOO_MANY_LINES_IN_FILE.view());
  if (cut) show_message(ed, LONG_LINES_CUT.view());
  return 1;
}

int write_block_to_file(FilesContext& ed) {
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  std::string typed;
  if (!ask_name(ed, WRITE_QUESTION.view(), typed)) return 0;
  SplitPath parts;
  const std::string name = write_name(ed, typed, parts);
  if (name.empty()) return show_error(ed);
  SafeSave save;
  save.path = file_path_of(name);
  if (ed.settings().backup_on_save && !is_backup_extension(parts.extension) && ed.pc.files().exists(save.path))
    save.backup_path = parts.drive + parts.directory + parts.name + ".BAK";
  open_message(ed, WRITING.view());
  const DosError error = save_file_safely(
      ed.pc, save, [&](DosHandle handle) { return write_block_lines(ed, handle); }, ed.io_buffer, IO_BUFFER_SIZE);
  close_window(ed);
  if (error != DosError::kNone) return show_error(ed, error);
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
  open_message(ed, exists ? APPENDING.view() : WRITING.view());
  const DosError error = save_file_safely(
      ed.pc, save,
      [&](DosHandle handle) {
        if (exists) {
          const DosError copied = copy_old_contents(ed, save.path, handle);
          if (copied != DosError::kNone) return copied;
        }
        return write_block_lines(ed, handle);
      },
      ed.io_buffer, IO_BUFFER_SIZE);
  close_window(ed);
  if (error != DosError::kNone) return show_error(ed, error);
  return 1;
}

}  // namespace bom
