/*
 * Packs the drive and printer counts into the equipment word and reads the drive count back.
 */
#include "pc/bios_equipment.h"

#include <algorithm>

namespace bom {

std::uint16_t equipment_word(int floppy_drives, int printer_ports) {
  std::uint16_t word = 0x0020;  // video: 80x25 colour
  // Two drives and no printer port give 0x0061.
  if (floppy_drives > 0) word |= 0x0001 | ((std::min(floppy_drives, 4) - 1) << 6);
  word |= std::clamp(printer_ports, 0, 3) << 14;
  return word;
}

int floppy_drives_of(std::uint16_t equipment) {
  return (equipment & 0x0001) ? ((equipment >> 6) & 3) + 1 : 0;
}

}  // namespace bom
