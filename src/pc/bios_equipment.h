#pragma once
// The BIOS equipment word (INT 11h).
#include <cstdint>

namespace bom {

// Bit 0 set when there is a floppy drive, bits 4-5 the initial video mode
// (80x25 colour), bits 6-7 the number of floppy drives less one, bits 14-15
// the number of printer ports.
std::uint16_t equipment_word(int floppy_drives, int printer_ports);

// The number of floppy drives an equipment word reports.
int floppy_drives_of(std::uint16_t equipment);

}  // namespace bom
