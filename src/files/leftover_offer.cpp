/*
 * Asks about each file that an interrupted save of the active document left, and deletes such a
 * file once it is no longer needed. The two functions are joined by
 * text.doc_files.recovered_leftovers: the load-time offer adds the path of a leftover whose text
 * it loaded, and the step after a save deletes only the paths in that list. A leftover therefore
 * outlives the loading of its text until the document has been saved.
 */
#include "files/leftover_offer.h"

#include <algorithm>
#include <cstdint>

#include "chars/korean_literal.h"
#include "config/settings.h"
#include "files/display_name.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/file_stamp_text.h"
#include "files/files.h"
#include "files/interrupted_save.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto LEFTOVER_FOUND = "저장하다 중단된 화일: "_j;
constexpr auto OLD_TEXT_QUESTION = "문서가 깨졌을 수 있습니다. 저장 전의 내용을 불러올까요?"_j;
constexpr auto NEW_TEXT_QUESTION = "저장하던 새 내용이 남아 있습니다. 그 내용을 불러올까요?"_j;
constexpr auto REMOVE_QUESTION = "그 화일을 지울까요?"_j;
constexpr auto PARTIAL_QUESTION = "다 쓰지 못하고 남은 화일입니다. 지울까요?"_j;
constexpr auto NOT_OURS = "보통 화일이 아니거나 남의 것이라 읽지 않습니다: "_j;
constexpr auto LEFT_FILE = "남은 화일 "_j;
constexpr std::size_t NAME_COLUMNS = 50;

}  // namespace

void offer_save_leftovers(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer) {
  const std::string document = file_path_of(name_text(text.doc.doc_name));
  for (const LeftoverFile& leftover : find_save_leftovers(pc, document)) {
    const std::string name = display_name(last_component(leftover.path), NAME_COLUMNS);
    if (!leftover.ours) {
      // Someone else may have put it there: it is neither read nor removed.
      show_message(text, screen, input, ui, std::string(NOT_OURS.view()) + name);
      continue;
    }
    show_message(text, screen, input, ui, std::string(LEFTOVER_FOUND.view()) + name);
    if (leftover.kind == SaveLeftover::kPartial) {
      // Incomplete: its text is never offered, only its removal.
      int remove = 0;
      // Removal needs both an answered question and the value 1; since remove starts at 0, leaving
      // the question keeps the file.
      if (ask_yes_no(text, screen, input, ui, PARTIAL_QUESTION.view(), remove) && remove == 1)
        pc.files().delete_file(leftover.path);
      continue;
    }
    show_message(text, screen, input, ui,
                 compared_with_document(pc.paths(), LEFT_FILE.view(), leftover.path, document));
    // The document stays what it is unless the user says otherwise.
    int recover = 0;
    const auto question = leftover.kind == SaveLeftover::kOldText ? OLD_TEXT_QUESTION.view() : NEW_TEXT_QUESTION.view();
    if (!ask_yes_no(text, screen, input, ui, question, recover)) continue;
    if (recover == 1) {
      if (recover_document_text(pc, settings, text, screen, input, ui, files, io_buffer, leftover.path) == 1) {
        text.doc_files.recovered_leftovers.push_back(leftover.path);
        // One text at a time: the others are offered at the next load.
        return;
      }
      // The text was wanted but could not be loaded, so the file stays and its removal is not even
      // asked.
      continue;
    }
    int remove = 0;
    if (ask_yes_no(text, screen, input, ui, REMOVE_QUESTION.view(), remove) && remove == 1)
      pc.files().delete_file(leftover.path);
  }
}

void remove_recovered_leftovers(Pc& pc, Text& text, const std::string& document) {
  std::vector<std::string>& recovered = text.doc_files.recovered_leftovers;
  if (recovered.empty()) return;
  // The directory is searched again, and a file goes only when it is both found for this document
  // and listed as recovered. Its entry is then erased, so that a later save does not delete a new
  // leftover of the same name.
  for (const LeftoverFile& leftover : find_save_leftovers(pc, document)) {
    auto it = std::find(recovered.begin(), recovered.end(), leftover.path);
    if (it == recovered.end()) continue;
    pc.files().delete_file(leftover.path);
    recovered.erase(it);
  }
}

}  // namespace bom
