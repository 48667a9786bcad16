#pragma once
// When the user's terminal hangs up or the editor is told to end (SIGHUP,
// SIGTERM), every modified work area is written to a rescue file of its
// own, never over its document:
//
//   a named document:  beside it, NAME.EXT.rescue (then NAME.EXT.rescue2 ...
//                      NAME.EXT.rescue9 when those exist already);
//   an unnamed one, or one whose directory cannot be written:
//                      BOM-RESCUE-<area>.TXT in the program directory (area
//                      1..3; then BOM-RESCUE-<area>-2.TXT ...), or, when
//                      that cannot be written either, in the current
//                      directory of the virtual PC.
//
// When the nine names of a place are taken, a tenth holds the process number
// and the time. An area that could be written nowhere is reported as lost.
//
// Every rescue file is made readable by the user alone (0600) from its
// creation on, since the document may be private.
//
// A rescue file is in the document format and code of a save, so it loads
// like any document; the next load of the document (for the unnamed ones,
// the next start) offers it back (rescue_offer.h). It runs inside the hang-up report, so it opens no
// window and waits for no key.
#include <cstdint>
#include <string>
#include <vector>

namespace bom {

class Pc;
struct ProgramPlaces;
struct Settings;
class Text;

// One modified work area's rescue.
struct RescueOutcome {
  int area = 0;      // 1..3
  std::string path;  // the host path written, empty when none could be
};

// Writes the rescue files of the modified areas; returns each one's outcome.
std::vector<RescueOutcome> rescue_modified_areas(Pc& pc, const ProgramPlaces& places, const Settings& settings,
                                                 const Text& text);
// A line whose newest text is not in its record: the edit line that could
// not be stored when memory ran out.
struct UnstoredLine {
  int area = -1;  // 0..2, or -1 for none
  std::uint16_t line = 0;
  std::string text;
};

// The same for those of the modified areas whose bit (1 << index) is set.
std::vector<RescueOutcome> rescue_modified_areas(Pc& pc, const ProgramPlaces& places, const Settings& settings,
                                                 const Text& text, unsigned area_bits,
                                                 const UnstoredLine& unstored = {});

// A line for the terminal, once it is back, for each outcome: where the
// work went, or that it could not be written.
std::vector<std::string> rescue_report(const std::vector<RescueOutcome>& outcomes);

}  // namespace bom
