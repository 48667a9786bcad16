/*
 * Copies a full-width screen row at construction and writes it back at destruction.
 */
#include "files/saved_row.h"

#include "screen/crt_driver.h"

namespace bom {

namespace {
constexpr std::size_t CELL_BYTES = 16;
}

// With last_col() at 79 the buffer takes 80 * 16 = 1280 bytes.
SavedRow::SavedRow(CrtDriver& crt, int row)
    : crt_(crt), row_(row), cells_(static_cast<std::size_t>(crt.last_col() + 1) * CELL_BYTES) {
  crt_.drv_save_area(0, row_, crt_.last_col(), row_, cells_.data());
}

SavedRow::~SavedRow() { crt_.drv_restore_area(0, row_, crt_.last_col(), row_, cells_.data()); }

}  // namespace bom
