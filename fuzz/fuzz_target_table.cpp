/*
 * Expands fuzz_target_list.inc twice, first into declarations, then into the static table of names
 * and functions whose span fuzz_targets returns.
 */
#include "fuzz_target_table.h"

#define BOM_FUZZ_ENTRY(name) int bom_fuzz_target_##name(const std::uint8_t* data, std::size_t size);
#include "fuzz_target_list.inc"
#undef BOM_FUZZ_ENTRY

namespace bom::fuzz {

std::span<const FuzzTarget> fuzz_targets() {
  static constexpr FuzzTarget table[] = {
#define BOM_FUZZ_ENTRY(name) {#name, &::bom_fuzz_target_##name},
#include "fuzz_target_list.inc"
#undef BOM_FUZZ_ENTRY
  };
  return table;
}

}  // namespace bom::fuzz
