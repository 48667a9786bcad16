#include "files/rescue_offer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>

#include "chars/korean_literal.h"
#include "config/program_places.h"
#include "config/settings.h"
#include "files/disk_change.h"
#include "files/display_name.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/file_stamp_text.h"
#include "files/files.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/safe_save.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "pc/dos_file_stamp.h"
#include "pc/dos_safe_write.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/change_recording.h"
#include "text/line_record.h"
#include "text/text.h"
#include "text/work_areas.h"
#include "ui/choice.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto RESCUE_FOUND = "갑자기 끝나면서 저장해 둔 화일: "_j;
constexpr auto UNNAMED_RESCUE_FOUND = "갑자기 끝나면서 저장해 둔 이름 없는 문서: "_j;
constexpr auto RESCUE_FILE = "저장해 둔 화일 "_j;
constexpr auto IN_PLACE = "이 문서로"_j;
constexpr auto OTHER_AREA = "다른 영역에"_j;
constexpr auto LOAD = "불러오기"_j;
constexpr auto REMOVE = "지우기"_j;
constexpr auto LEAVE = "그냥 두기"_j;
constexpr auto REMOVE_QUESTION = "그 화일을 지울까요?"_j;
constexpr auto NOT_OURS = "보통 화일이 아니거나 남의 것이라 읽지 않습니다: "_j;
constexpr auto NO_EMPTY_AREA = "비어 있는 작업 영역이 없습니다."_j;
constexpr auto OPENED_IN_AREA = "번 작업 영역에 열었습니다."_j;
constexpr std::size_t NAME_COLUMNS = 50;

constexpr char RESCUE_SUFFIX[] = ".rescue";
constexpr char UNNAMED_PREFIX[] = "BOM-RESCUE-";
constexpr char UNNAMED_EXTENSION[] = ".TXT";

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "N" or "N-M" or "N-M-K": the numbers the rescue puts in its names.
bool is_number_run(std::string_view text) {
  for (;;) {
    const std::size_t dash = text.find('-');
    if (!all_digits(text.substr(0, dash))) return false;
    if (dash == std::string_view::npos) return true;
    text.remove_prefix(dash + 1);
  }
}

// What follows NAME.EXT.rescue in a rescue's name: nothing, 2..9, or
// "-<process>-<time>".
bool is_rescue_tail(std::string_view tail) {
  if (tail.empty()) return true;
  if (tail.size() == 1) return tail[0] >= '2' && tail[0] <= '9';
  return tail[0] == '-' && is_number_run(tail.substr(1));
}

bool is_unnamed_rescue_name(const std::string& found) {
  std::string name = found;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::size_t prefix = sizeof UNNAMED_PREFIX - 1, extension = sizeof UNNAMED_EXTENSION - 1;
  if (name.size() <= prefix + extension || name.compare(0, prefix, UNNAMED_PREFIX) != 0 ||
      name.compare(name.size() - extension, extension, UNNAMED_EXTENSION) != 0)
    return false;
  return is_number_run(std::string_view(name).substr(prefix, name.size() - prefix - extension));
}

std::string directory_of(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

RescueFile rescue_file(Pc& pc, const std::string& path) {
  // A link (also one leading nowhere) is a name, not followed; a hard link
  // to the user's file is no file the rescue made.
  auto facts = host_file_facts(pc, path);
  const HostFileFacts& file = facts.value;
  const bool ours = facts.ok() && !file.symbolic_link && file.regular && file.name_owned_by_us &&
                    file.owned_by_us && file.link_count == 1;
  return {path, ours};
}

// Newest first.
std::vector<RescueFile> newest_first(Pc& pc, std::vector<std::string> paths) {
  std::vector<std::pair<std::int64_t, RescueFile>> found;
  for (const std::string& path : paths) found.emplace_back(file_stamp(pc.paths(), path).modified_ns, rescue_file(pc, path));
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RescueFile> files;
  for (auto& [when, file] : found) files.push_back(std::move(file));
  return files;
}

// The names the pattern finds that pass the test (the search lists files,
// not a link to a device).
void add_found_names(Pc& pc, const std::string& pattern, const std::function<bool(const std::string&)>& wanted,
                     std::vector<std::string>& paths) {
  SearchRecord record;
  const std::string directory = directory_of(pattern);
  for (DosStatus status = pc.find().find_first(pattern, 0, record); status.ok(); status = pc.find().find_next(record)) {
    const std::string path = directory + record.found.name;
    if (wanted(record.found.name) && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
}

std::string found_line(std::string_view label, const std::string& path) {
  return std::string(label) + display_name(last_component(path), NAME_COLUMNS);
}

// Asks before a removal; No first.
void remove_if_confirmed(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& path) {
  int remove = 0;
  if (ask_yes_no(text, screen, input, ui, REMOVE_QUESTION.view(), remove) && remove == 1) pc.files().delete_file(path);
}

// Reads the rescue file under the active area's present name, marked
// modified, leaving the recent list as it was: a rescue is no document the
// user chose to open.
int read_rescue(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                std::uint8_t* io_buffer, const std::string& path) {
  std::vector<std::uint8_t> recent;
  if (files.recent_buffer) recent.assign(files.recent_buffer, files.recent_buffer + RECENT_LIST_BYTES);
  const int result = recover_document_text(pc, settings, text, screen, input, ui, files, io_buffer, path);
  if (!recent.empty()) std::copy(recent.begin(), recent.end(), files.recent_buffer);
  return result;
}

// The rescue file, under its own name, in an empty area other than the
// active one, which stays active. False when no area is empty.
bool open_in_other_area(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                        Files& files, std::uint8_t* io_buffer, const std::string& path) {
  const int area = empty_area(text, false);
  if (area < 0) {
    show_message(text, screen, input, ui, NO_EMPTY_AREA.view());
    return false;
  }
  const int back = text.cur_area;
  switch_area(settings, text, screen, input, area);
  set_name_text(text.doc.doc_name, path);
  text.doc.doc_named = 1;
  // Read as it is on disk, it is no change to its own file.
  if (read_rescue(pc, settings, text, screen, input, ui, files, io_buffer, path) == 1) {
    text.doc.modified = 0;
    restart_change_log(text);
  }
  switch_area(settings, text, screen, input, back);
  show_message(text, screen, input, ui, std::to_string(area + 1) + std::string(OPENED_IN_AREA.view()));
  return true;
}

// The unnamed rescue's text into an empty area, as an unnamed document.
void load_unnamed(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                  std::uint8_t* io_buffer, const std::string& path) {
  const int area = empty_area(text, true);
  if (area < 0) {
    show_message(text, screen, input, ui, NO_EMPTY_AREA.view());
    return;
  }
  if (area != text.cur_area) switch_area(settings, text, screen, input, area);
  // Read under the rescue's name, then unnamed: its text is bound to no file.
  set_name_text(text.doc.doc_name, path);
  text.doc.doc_named = 1;
  const int read = read_rescue(pc, settings, text, screen, input, ui, files, io_buffer, path);
  text.doc.doc_name.fill(0);
  text.doc.doc_named = 0;
  forget_disk_state(text, files);
  if (read == 1) text.doc_files.loaded_unnamed_rescues.push_back({area, path});
  draw_status(settings, text, screen, input);
}

// The choices of the offer for a named document, in this order.
enum NamedChoice { kInPlace, kOtherArea, kRemove, kLeave };

}  // namespace

bool area_is_empty(const Text& text, int i) {
  if (i == text.cur_area)
    return !text.doc.doc_named && !text.doc.modified && text.store.line_count == 1 && text.store.line_text(1).empty();
  const WorkArea& area = text.work_areas[i];
  const std::uint8_t* first = area.line_table.get(1);
  return !area.doc.doc_named && !area.doc.modified && area.line_count == 1 &&
         (first == nullptr || record_length(first) == 0);
}

int empty_area(const Text& text, bool active_too) {
  if (active_too && area_is_empty(text, text.cur_area)) return text.cur_area;
  for (int i = 0; i < WORK_AREAS; ++i)
    if (i != text.cur_area && area_is_empty(text, i)) return i;
  return -1;
}

std::vector<RescueFile> find_rescue_files(Pc& pc, const std::string& document) {
  const std::string spelled = host_spelled(pc, document);
  std::vector<std::string> paths;
  // The numbered names by name, so that a link there (also to a device, or
  // leading nowhere) is seen and named.
  for (const char* number : {"", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    const std::string path = spelled + RESCUE_SUFFIX + number;
    auto facts = host_file_facts(pc, path);
    if (facts.ok() && facts.value.exists) paths.push_back(path);
  }
  // Those named with the process number and the time.
  const std::size_t stem_length = last_component(spelled).size() + sizeof RESCUE_SUFFIX - 1;
  add_found_names(pc, spelled + RESCUE_SUFFIX + "-*", [stem_length](const std::string& name) {
    // The pattern matched the stem without regard to case; the tail decides.
    return name.size() > stem_length && is_rescue_tail(std::string_view(name).substr(stem_length));
  }, paths);
  return newest_first(pc, std::move(paths));
}

std::vector<RescueFile> find_unnamed_rescue_files(Pc& pc, const std::string& host_directory) {
  std::string below_root;
  const auto drive = pc.paths().drives().drive_of_host_path(host_directory, below_root);
  if (!drive) return {};
  std::string directory = std::string(1, *drive) + ":\\";
  for (char c : below_root) directory += c == '/' ? '\\' : c;
  if (directory.back() != '\\') directory += '\\';
  std::vector<std::string> paths;
  add_found_names(pc, directory + UNNAMED_PREFIX + "*" + UNNAMED_EXTENSION, is_unnamed_rescue_name, paths);
  return newest_first(pc, std::move(paths));
}

void offer_rescue_files(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                        Files& files, std::uint8_t* io_buffer) {
  const std::string document = file_path_of(name_text(text.doc.doc_name));
  const std::vector<RescueFile> rescues = find_rescue_files(pc, document);
  // Offered afresh: a text loaded from one earlier and not saved is gone.
  std::vector<std::string>& recovered = text.doc_files.recovered_leftovers;
  for (const RescueFile& rescue : rescues) std::erase(recovered, rescue.path);
  for (const RescueFile& rescue : rescues) {
    if (!rescue.ours) {
      // Someone else may have put it there: it is neither read nor removed.
      show_message(text, screen, input, ui, found_line(NOT_OURS.view(), rescue.path));
      continue;
    }
    const std::vector<std::string> lines{found_line(RESCUE_FOUND.view(), rescue.path),
                                         compared_with_document(pc.paths(), RESCUE_FILE.view(), rescue.path, document)};
    const std::vector<std::string_view> choices{IN_PLACE.view(), OTHER_AREA.view(), REMOVE.view(), LEAVE.view()};
    // Its text first when it is newer than the document's file (what the
    // rescue wrote was unsaved then); else leaving it.
    const FileStamp own = file_stamp(pc.paths(), document);
    int choice = !own.exists || file_stamp(pc.paths(), rescue.path).modified_ns >= own.modified_ns ? kInPlace : kLeave;
    for (;;) {
      if (!ask_choice(text, screen, input, ui, lines, choices, choice) || choice == kLeave) break;
      if (choice == kInPlace) {
        if (recover_document_text(pc, settings, text, screen, input, ui, files, io_buffer, rescue.path) == 1)
          recovered.push_back(rescue.path);
        break;
      }
      if (choice == kRemove) {
        remove_if_confirmed(pc, text, screen, input, ui, rescue.path);
        break;
      }
      if (open_in_other_area(pc, settings, text, screen, input, ui, files, io_buffer, rescue.path)) break;
    }
  }
}

void offer_unnamed_rescue_files(Pc& pc, const ProgramPlaces& places, const Settings& settings, Text& text,
                                Screen& screen, Input& input, Ui& ui, Files& files, std::uint8_t* io_buffer) {
  enum { kLoad, kRemoveIt, kLeaveIt };
  for (const RescueFile& rescue : find_unnamed_rescue_files(pc, places.state_dir)) {
    if (!rescue.ours) {
      show_message(text, screen, input, ui, found_line(NOT_OURS.view(), rescue.path));
      continue;
    }
    const std::vector<std::string> lines{
        found_line(UNNAMED_RESCUE_FOUND.view(), rescue.path),
        std::string(RESCUE_FILE.view()) + size_and_time(file_stamp(pc.paths(), rescue.path))};
    int choice = kLoad;
    if (!ask_choice(text, screen, input, ui, lines, {LOAD.view(), REMOVE.view(), LEAVE.view()}, choice)) continue;
    if (choice == kLoad) load_unnamed(pc, settings, text, screen, input, ui, files, io_buffer, rescue.path);
    else if (choice == kRemoveIt) remove_if_confirmed(pc, text, screen, input, ui, rescue.path);
  }
}

void remove_recovered_rescues(Pc& pc, Text& text, const std::string& document) {
  std::vector<DocumentFiles::LoadedRescue>& loaded = text.doc_files.loaded_unnamed_rescues;
  for (auto it = loaded.begin(); it != loaded.end();) {
    if (it->area != text.cur_area) {
      ++it;
      continue;
    }
    pc.files().delete_file(it->path);
    it = loaded.erase(it);
  }
  std::vector<std::string>& recovered = text.doc_files.recovered_leftovers;
  if (recovered.empty()) return;
  for (const RescueFile& rescue : find_rescue_files(pc, document)) {
    auto it = std::find(recovered.begin(), recovered.end(), rescue.path);
    if (it == recovered.end()) continue;
    pc.files().delete_file(rescue.path);
    recovered.erase(it);
  }
}

}  // namespace bom
