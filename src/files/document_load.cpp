#include "files/document_load.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"
#include "files/browser.h"
#include "files/document_format.h"
#include "files/document_names.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "pc/host_names.h"
#include "screen/drawing.h"
#include "text/line_record.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto LOAD_QUESTION = "읽기를 원하시는 문서의 이름이 뭔가요?"_j;
constexpr auto SAVE_CURRENT = "작업중이던 문서를 저장할까요?"_j;
constexpr auto READING = "지금 읽는중 입니다."_j;
constexpr auto CONVERTING = " 코드 변환 중입니다. "_j;
constexpr auto WORKSPACE_SHORT = "작업영역이 부족합니다."_j;
constexpr auto TOO_MANY_LINES_IN_FILE = "너무 많은 행이 있는 문서네요."_j;
constexpr auto LONG_LINES_CUT = "254 칸을 넘는 줄이 문서내 존재합니다."_j;
constexpr auto NUL_IN_FILE = "널 문자가 들어 있는 화일이라 읽지 않았습니다."_j;

void show_line_count(FilesContext& ed, unsigned count) {
  char text[16];
  std::snprintf(text, sizeof text, "%4u", count);
  draw_text(ed, 12, ed.crt().last_row(), text);
}

// What the line loop ended with.
struct LoadOutcome {
  bool cut_line = false;
  bool nul_byte = false;
  bool partial = false;  // stopped with text left in the file
  bool out_of_memory = false;  // a line read had no room and was dropped
  DosError read_error = DosError::kNone;
};

// Reads the open file into the cleared area, one record per line.
LoadOutcome read_lines(FilesContext& ed, DosHandle handle) {
  LineStore& store = ed.store;
  FarHeap& heap = ed.pc.far_heap();
  const std::size_t table_room = store.line_table.count() > 0 ? store.line_table.count() - 1 : 0;
  const std::uint16_t limit = static_cast<std::uint16_t>(std::min<std::size_t>(store.max_lines, table_room));
  DocumentReader reader(ed.pc.files(), handle, ed.io_buffer, IO_BUFFER_SIZE);
  std::uint8_t text[LINE_READ_LIMIT];
  LoadOutcome outcome;
  bool reached_end = false;
  store.line_count = 0;
  while (store.line_count < limit) {
    const std::uint16_t i = ++store.line_count;
    const ReadLine line = reader.read_line(text);
    if (line.nul_byte) {
      outcome.nul_byte = true;
      --store.line_count;
      break;
    }
    if (line.got_bytes) {
      outcome.cut_line |= line.cut;
      std::uint8_t* record = new_line_record(heap, text, line.length);
      if (record == nullptr) {
        // The line is already taken from the stream: whatever follows, the
        // document is not the whole file any more.
        outcome.out_of_memory = true;
        --store.line_count;
        break;
      }
      store.line_table.set(i, record);
      if (i == store.max_lines) break;
    } else {
      if (line.error != DosError::kNone) {
        outcome.read_error = line.error;
        --store.line_count;
        break;
      }
      if (i == 1) store.line_table.set(1, new_line_record(heap, nullptr, 0));
      else --store.line_count;
      if (!line.at_end_marker) {
        reached_end = true;
        break;
      }
      reader.skip_end_marker();
    }
    if (store.line_count % LOAD_PROGRESS_STEP == 0 && store.line_count != 0) show_line_count(ed, store.line_count);
    if (heap.free_bytes() <= LOAD_MEMORY_RESERVE) break;
  }
  if (outcome.out_of_memory) outcome.partial = true;
  else if (!reached_end && !outcome.nul_byte && outcome.read_error == DosError::kNone)
    outcome.partial = !reader.at_end_of_text();
  return outcome;
}

void convert_lines_to_johab(FilesContext& ed) {
  LineStore& store = ed.store;
  for (std::uint32_t i = 1; i <= store.line_count; ++i) {
    std::uint8_t* record = store.line_table.get(i);
    if (record != nullptr) text_to_johab(record + 1, record_length(record));
  }
}

// True when the name is a file (a directory of that name is not read).
bool is_plain_file(FilesContext& ed, const std::string& path) {
  const auto attributes = ed.pc.files().attributes(path);
  return attributes.ok() && (attributes.value & ATTR_DIRECTORY) == 0;
}

// A file read without an extension is named with its empty one spelled
// out ("LETTER."), so that saving writes that file back instead of giving
// the name the default extension.
void keep_empty_extension(FilesContext& ed) {
  const std::string name(name_text(ed.doc.doc_name));
  if (split_path_as_is(name).extension.empty()) set_name_text(ed.doc.doc_name, name + ".");
}

// Reads doc_name into the active area.
int read_document(FilesContext& ed) {
  LineStore& store = ed.store;
  if (ed.io_buffer == nullptr) return show_error(ed, DosError::kInsufficientMemory);
  ed.doc.doc_named = 1;
  clear_document(ed);
  auto opened = ed.pc.files().open(file_path_of(name_text(ed.doc.doc_name)), OpenMode::kRead);
  if (!opened.ok()) {
    show_error(ed, opened.error);
    new_document(ed);
    return 0;
  }
  open_message(ed, READING.view());
  const LoadOutcome outcome = read_lines(ed, opened.value);
  show_line_count(ed, store.line_count);
  ed.pc.files().close(opened.value);
  close_window(ed);

  if (outcome.read_error != DosError::kNone) {
    show_error(ed, outcome.read_error);
    new_document(ed);
    return 1;
  }
  if (outcome.nul_byte) {
    show_message(ed, NUL_IN_FILE.view());
    new_document(ed);
    return 0;
  }
  if (store.line_count == 0) {
    // Not even the first line had room: the area still needs its one line.
    store.line_count = 1;
    store.line_table.set(1, nullptr);
  }
  ed.doc_files.partial = outcome.partial ? 1 : 0;
  if (ed.settings().file_code == 1) {
    open_message(ed, CONVERTING.view());
    convert_lines_to_johab(ed);
    close_window(ed);
  }
  // A scattered heap can refuse a line with more than the reserve free.
  if (outcome.out_of_memory || ed.pc.far_heap().free_bytes() <= LOAD_MEMORY_RESERVE)
    show_message(ed, WORKSPACE_SHORT.view());
  if (store.line_count == store.max_lines) show_message(ed, TOO_MANY_LINES_IN_FILE.view());
  if (outcome.cut_line) show_message(ed, LONG_LINES_CUT.view());

  keep_empty_extension(ed);
  draw_status(ed);
  store.load_edit_line();
  ed.redraw_all = true;
  bring_to_front(ed);
  restore_position(ed);
  return 1;
}

// Load by doc_name (command line, recent list). 1 when the area holds the
// document, a new one, or the chosen file; -1 to go on reading doc_name.
int resolve_named_load(FilesContext& ed) {
  DocumentFiles& files = ed.doc_files;
  const bool from_pick = files.load_from_pick != 0;
  files.load_at_start = 0;
  std::string name(name_text(ed.doc.doc_name));
  if (!normalize_path(ed, name)) {
    show_error(ed);
    files.load_from_pick = 0;
    new_document(ed);
    return 0;
  }
  // A file that exists under the name as given (a host name with blanks, a
  // long name) is opened as it stands; only other names are taken apart.
  if (!has_wildcards(name) && is_plain_file(ed, file_path_of(name))) {
    set_name_text(ed.doc.doc_name, name);
    files.load_from_pick = 0;
    return -1;
  }
  SplitPath parts = split_path(name);
  if (parts.name.empty()) parts.name = "*";
  bool browse = false;
  if (parts.extension.empty()) {
    if (default_extension_exists(ed, parts.name)) browse = true;
    else parts.extension = "." + first_default_extension(ed);
  }
  name = parts.joined();
  set_name_text(ed.doc.doc_name, name);

  if (browse || has_wildcards(name)) {
    if (!browse_directory(ed, name)) {
      new_document(ed);
      files.load_at_start = files.load_from_pick = 0;
      return 1;
    }
    set_name_text(ed.doc.doc_name, name);
    ed.doc.doc_named = 1;
    files.load_from_pick = 0;
    draw_status(ed);
    return -1;
  }
  if (!ed.pc.files().exists(file_path_of(name))) {
    new_document(ed);
    if (!from_pick) {
      // A name from the command line that does not exist yet: the new
      // document is saved under it.
      set_name_text(ed.doc.doc_name, name);
      ed.doc.doc_named = 1;
    }
    files.load_from_pick = 0;
    draw_status(ed);
    return 1;
  }
  files.load_from_pick = 0;
  return -1;
}

// Load by a name asked for. 1 to go on reading doc_name, 0 when cancelled.
int resolve_prompted_load(FilesContext& ed) {
  DocumentFiles& files = ed.doc_files;
  char answer[DOC_NAME_BYTES] = {};
  std::memcpy(answer, files.last_load_pattern.data(), DOC_NAME_BYTES - 1);
  if (!prompt_plain(ed, LOAD_QUESTION.view(), answer, DOC_NAME_BYTES - 1)) return 0;
  set_name_text(files.last_load_pattern, answer);
  std::string chosen = answer;
  if (!browse_directory(ed, chosen)) return 0;
  const SplitPath where = split_path(chosen);
  const SplitPath typed = split_path(answer);
  set_name_text(files.last_load_pattern, upper_ascii(where.drive + where.directory + typed.name + typed.extension));
  if (ed.doc.modified) {
    int save = 1;
    if (!ask_yes_no(ed, SAVE_CURRENT.view(), save)) return 0;
    if (save == 1 && !save_document(ed)) return 0;
  }
  set_name_text(ed.doc.doc_name, chosen);
  return 1;
}

}  // namespace

int load_document(FilesContext& ed) {
  DocumentFiles& files = ed.doc_files;
  // The typing on the current line must reach the store before it can be
  // saved or given up; when it cannot, nothing is done.
  if (!ed.store.store_edit_line() && !edit_line_in_store(ed.store)) return 0;
  const bool named = files.load_at_start || files.load_from_pick;
  if (ed.doc.doc_named && !named) remember_position(ed);
  if (named) {
    const int resolved = resolve_named_load(ed);
    if (resolved >= 0) return resolved;
  } else if (!resolve_prompted_load(ed)) {
    return 0;
  }
  return read_document(ed);
}

void prepare_load_pattern(FilesContext& ed) {
  DocumentFiles& files = ed.doc_files;
  if (ed.doc.doc_named) {
    files.last_load_pattern = ed.doc.doc_name;
    return;
  }
  const std::string_view extensions = text_of(ed.settings().default_extensions);
  set_name_text(files.last_load_pattern, extensions.empty() ? std::string("*.*") : "*." + std::string(extensions));
}

int load_document_at_start(FilesContext& ed) {
  ed.doc_files.load_at_start = 1;
  return load_document(ed);
}

int load_most_recent_document(FilesContext& ed) {
  if (ed.recent_buffer == nullptr) return 0;
  const RecentEntry entry = read_recent_entry(ed.recent_buffer, 0);
  if (entry.path.empty()) return 0;
  ed.doc_files.load_from_pick = 1;
  set_name_text(ed.doc.doc_name, entry.path);
  ed.doc.doc_named = 1;
  return load_document(ed);
}

void clear_load_at_start(FilesContext& ed) { ed.doc_files.load_at_start = 0; }

}  // namespace bom
