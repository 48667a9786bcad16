/*
 * Compares file stamps to keep documents from being overwritten or loaded twice unnoticed.
 * remember_disk_state stores one stamp per work area, and confirm_write sets it against a fresh
 * one before a save. The confirm functions return 1 to go on and 0 to stop, and ask only when the
 * stamps give a reason.
 */
#include "files/disk_change.h"

#include "chars/korean_literal.h"
#include "files/document_names.h"
#include "files/files.h"
#include "files/paths.h"
#include "input/input.h"
#include "pc/dos_file_stamp.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/text.h"
#include "text/work_areas.h"
#include "ui/ui.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto CHANGED_ON_DISK = "다른 프로그램이 바꾼 화일입니다. 덮어 쓸까요?"_j;
constexpr auto FILE_EXISTS = "이미 있는 화일입니다. 덮어 쓸까요?"_j;
constexpr auto REMOVED_ON_DISK = "다른 프로그램이 지운 화일입니다. 다시 만들까요?"_j;
constexpr auto OPEN_ELSEWHERE_BEFORE = "이 문서는 "_j;
constexpr auto OPEN_ELSEWHERE_AFTER = "번 작업영역에 열려 있습니다. 그리로 갈까요?"_j;

FileStamp stamp_of(Pc& pc, std::string_view name) { return file_stamp(pc.paths(), file_path_of(name)); }

// True when the file at `now` is not what the area's document last met there.
bool changed_since(const FileStamp& then, const FileStamp& now) {
  // A stamp of another path says nothing about this file. A file that now stands where none was
  // before counts as changed.
  if (then.host_path != now.host_path || !now.exists) return false;
  return !then.exists || !then.same_contents_as(now);
}

int ask_no_preselected(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question) {
  int answer = 0;
  // Leaving the question without an answer counts as No.
  return ask_yes_no(text, screen, input, ui, question, answer) == 1 && answer == 1 ? 1 : 0;
}

}  // namespace

void remember_disk_state(Pc& pc, const Text& text, Files& files) {
  // Stored under cur_area, so the document's own area must be active at the call.
  files.disk_stamps[text.cur_area] = stamp_of(pc, name_text(text.doc.doc_name));
  files.disk_stamp_known[text.cur_area] = true;
}

void forget_disk_state(const Text& text, Files& files) {
  files.disk_stamps[text.cur_area] = FileStamp{};
  files.disk_stamp_known[text.cur_area] = false;
}

int confirm_write(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, Files& files, const std::string& target,
                  bool new_name) {
  const FileStamp now = stamp_of(pc, target);
  const bool known = files.disk_stamp_known[text.cur_area];
  const FileStamp& then = files.disk_stamps[text.cur_area];
  if (!now.exists) {
    // The file the document was read from or saved to has gone since.
    if (known && then.exists && then.host_path == now.host_path)
      return ask_no_preselected(text, screen, input, ui, REMOVED_ON_DISK.view());
    // Nothing is there to overwrite, and the document had no known file at this path.
    return 1;
  }
  if (known && changed_since(then, now)) return ask_no_preselected(text, screen, input, ui, CHANGED_ON_DISK.view());
  // Past the test above, an equal path means the contents still match the stamp, so saving a
  // document over its own file under a new_name call asks nothing.
  const bool own_file = known && (then.same_file(now) || then.host_path == now.host_path);
  if (new_name && !own_file) return ask_no_preselected(text, screen, input, ui, FILE_EXISTS.view());
  return 1;
}

int confirm_replace_file(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& target) {
  if (!stamp_of(pc, target).exists) return 1;
  return ask_no_preselected(text, screen, input, ui, FILE_EXISTS.view());
}

int confirm_second_load(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& name, int& go_to) {
  go_to = -1;
  const FileStamp wanted = stamp_of(pc, name);
  if (!wanted.exists) return 1;
  for (int i = 0; i < WORK_AREAS; ++i) {
    // The active area is skipped because its document is the one to be replaced; an unnamed
    // document has no file to compare.
    if (i == text.cur_area || !text.work_areas[i].doc.doc_named) continue;
    if (!stamp_of(pc, name_text(text.work_areas[i].doc.doc_name)).same_file(wanted)) continue;
    std::string question(OPEN_ELSEWHERE_BEFORE.view());
    // Areas are numbered from 1 for the user, so index 2 shows as '3'. A single character holds
    // for nine areas at most.
    question += static_cast<char>('1' + i);
    question += OPEN_ELSEWHERE_AFTER.view();
    int go_there = 1;
    if (!ask_yes_no(text, screen, input, ui, question, go_there)) return 0;
    // On No, go_to stays -1 and the result is still 1, so the file is loaded a second time. Only
    // the first area found with the file is offered.
    if (go_there == 1) go_to = i;
    return 1;
  }
  return 1;
}

}  // namespace bom
