#pragma once
// What the document commands remember between calls: the load prompt's
// offered text and the two flags that make the next load take doc_name
// without asking.
#include <array>
#include <cstdint>

#include "frame/editor_state.h"

namespace bom {

struct DocumentFiles {
  // The text the load prompt offers (NUL-terminated).
  std::array<char, DOC_NAME_BYTES> last_load_pattern{};
  // 1 from start-up until the first load (or until no document is opened
  // at start): that load takes doc_name, the command-line name.
  std::uint16_t load_at_start = 1;
  // Set by the recent list and the start-up auto-load before they call
  // load_document with doc_name already set; load_document clears it.
  std::uint16_t load_from_pick = 0;
  // 1 while the active document is only the first part of its file (the
  // line limit or the memory stopped the load): saving it over that file
  // would lose the rest, so the save asks first.
  std::uint16_t partial = 0;
  // The name last typed for a block file (^K R, ^K W, ^K A), NUL-terminated.
  std::array<char, DOC_NAME_BYTES> last_block_file{};
};

}  // namespace bom
