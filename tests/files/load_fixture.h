#pragma once
// Loading a document by name as the recent list and the command line do,
// with every notice answered.
#include <string>

#include "files/document_load.h"
#include "files_fixture.h"

namespace bom::test {

class LoadFixture : public FilesFixture {
 protected:
  // Loads C:\name by name, answering every notice with Enter; the keys
  // left over are dropped. Returns the result and how many key waits
  // (notices) there were.
  int load_named(const std::string& name, int* notices = nullptr) {
    name_document("C:\\" + name);
    ed->text.doc_files.load_from_pick = 1;
    for (int i = 0; i < 8; ++i) keys({K_ENTER});
    const std::size_t before = keys_left();
    const int result =
        load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
    if (notices) *notices = static_cast<int>(before - keys_left());
    mem->reset();
    return result;
  }
};

}  // namespace bom::test
