#pragma once
// The active document's name and flags, and what the document commands
// remember between calls: the load prompt's offered text and the two flags
// that make the next load take doc_name without asking.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bom {

inline constexpr std::size_t DOC_NAME_BYTES = 80;

// The active document's name and modified flag.
struct DocState {
  std::array<char, DOC_NAME_BYTES> doc_name{};  // NUL-terminated DOS path
  std::uint16_t doc_named = 0;
  std::uint16_t modified = 0;
};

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
  // Leftovers of interrupted saves whose text was loaded into a work area:
  // kept until that document is saved, then removed (DOS paths).
  std::vector<std::string> recovered_leftovers;
  // The name last typed for a block file (^K R, ^K W, ^K A), NUL-terminated.
  std::array<char, DOC_NAME_BYTES> last_block_file{};
};

}  // namespace bom
