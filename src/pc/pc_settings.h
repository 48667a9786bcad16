#pragma once
// The virtual PC's own settings: the machine's, not the editor's. They come
// from environment variables named BOM_PC_..., read in this one place:
//
//   BOM_PC_HEAP_KB     size of the far heap in KiB (default 32768, i.e. 32 MiB)
//   BOM_PC_DRIVE_<L>   host directory of drive <L>: (A..Z); C: is / unless set;
//                      an empty value removes the drive
//   BOM_PC_LPT1        where LPT1 output goes: a file or device path,
//   BOM_PC_LPT2        "|command" to pipe it to a command run by /bin/sh,
//                      "preview:DIR", "pdf:FILE", "cups:QUEUE" or "cups:"
//                      (see printer_port.h)
//
// Tests build a PcSettings of their own instead.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bom {

struct PcSettings {
  std::size_t heap_bytes;
  // Host directory per drive letter (index 0 = A:); empty = no such drive.
  std::array<std::string, 26> drives;
  // Printer sinks; empty = the port has no printer.
  std::string lpt1;
  std::string lpt2;
  // The host directory the machine starts in (its drive becomes current);
  // empty = the process's working directory.
  std::string start_directory;
  // Values that could not be used, one line each, for the caller to show.
  std::vector<std::string> warnings;

  PcSettings();  // the defaults: a full-size heap, C: = /
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The settings from the environment (or from the lookup given).
PcSettings pc_settings_from_environment(const EnvironmentLookup& lookup = EnvironmentLookup());

}  // namespace bom
