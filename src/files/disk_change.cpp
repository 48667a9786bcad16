#include "files/disk_change.h"

#include "chars/korean_literal.h"
#include "files/document_names.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "pc/dos_file_stamp.h"
#include "text/work_areas.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto CHANGED_ON_DISK = "다른 프로그램이 바꾼 화일입니다. 덮어 쓸까요?"_j;
constexpr auto FILE_EXISTS = "이미 있는 화일입니다. 덮어 쓸까요?"_j;
constexpr auto REMOVED_ON_DISK = "다른 프로그램이 지운 화일입니다. 다시 만들까요?"_j;
constexpr auto OPEN_ELSEWHERE_BEFORE = "이 문서는 "_j;
constexpr auto OPEN_ELSEWHERE_AFTER = "번 작업영역에 열려 있습니다. 그리로 갈까요?"_j;

FileStamp stamp_of(FilesContext& ed, std::string_view name) { return file_stamp(ed.pc.paths(), file_path_of(name)); }

// True when the file at `now` is not what the area's document last met there.
bool changed_since(const FileStamp& then, const FileStamp& now) {
  if (then.host_path != now.host_path || !now.exists) return false;
  return !then.exists || !then.same_contents_as(now);
}

int ask_no_preselected(FilesContext& ed, std::string_view question) {
  int answer = 0;
  return ask_yes_no(ed, question, answer) == 1 && answer == 1 ? 1 : 0;
}

}  // namespace

void remember_disk_state(FilesContext& ed) {
  ed.disk_stamps[ed.cur_area] = stamp_of(ed, name_text(ed.doc.doc_name));
  ed.disk_stamp_known[ed.cur_area] = true;
}

void forget_disk_state(FilesContext& ed) {
  ed.disk_stamps[ed.cur_area] = FileStamp{};
  ed.disk_stamp_known[ed.cur_area] = false;
}

int confirm_write(FilesContext& ed, const std::string& target, bool new_name) {
  const FileStamp now = stamp_of(ed, target);
  const bool known = ed.disk_stamp_known[ed.cur_area];
  const FileStamp& then = ed.disk_stamps[ed.cur_area];
  if (!now.exists) {
    // The file the document was read from or saved to has gone since.
    if (known && then.exists && then.host_path == now.host_path) return ask_no_preselected(ed, REMOVED_ON_DISK.view());
    return 1;
  }
  if (known && changed_since(then, now)) return ask_no_preselected(ed, CHANGED_ON_DISK.view());
  const bool own_file = known && (then.same_file(now) || then.host_path == now.host_path);
  if (new_name && !own_file) return ask_no_preselected(ed, FILE_EXISTS.view());
  return 1;
}

int confirm_replace_file(FilesContext& ed, const std::string& target) {
  if (!stamp_of(ed, target).exists) return 1;
  return ask_no_preselected(ed, FILE_EXISTS.view());
}

int confirm_second_load(FilesContext& ed, const std::string& name, int& go_to) {
  go_to = -1;
  const FileStamp wanted = stamp_of(ed, name);
  if (!wanted.exists) return 1;
  for (int i = 0; i < WORK_AREAS; ++i) {
    if (i == ed.cur_area || !ed.work_areas[i].doc.doc_named) continue;
    if (!stamp_of(ed, name_text(ed.work_areas[i].doc.doc_name)).same_file(wanted)) continue;
    std::string question(OPEN_ELSEWHERE_BEFORE.view());
    question += static_cast<char>('1' + i);
    question += OPEN_ELSEWHERE_AFTER.view();
    int go_there = 1;
    if (!ask_yes_no(ed, question, go_there)) return 0;
    if (go_there == 1) go_to = i;
    return 1;
  }
  return 1;
}

}  // namespace bom
