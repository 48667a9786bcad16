#pragma once
// The editor on the built mem driver, in graphics mode with its screen
// geometry set, as the benchmarks drive it without a display.
#include <memory>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"

namespace bom::bench {

// Loads mem.drv from the program directory, opens it on the PC and binds it
// to the editor; the driver's control table. Exits when it cannot be loaded.
const BomMemControl* bind_mem_driver(Pc& pc, Editor& ed);

// A PC with a 64 MiB far heap and an editor on the mem driver whose work
// area takes 65000 lines: the whole-document benchmarks' editor.
struct LargeDocumentEditor {
  LargeDocumentEditor();
  // The lines as the document, the edit line loaded from line 1 and not
  // stored (it still held the last document's line). Exits when they do not
  // fit the heap.
  void fill(const std::vector<std::string>& lines);

  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
};

}  // namespace bom::bench
