#pragma once
// The reading of every KS C 5601 Hanja position, and the runs of the reading
// index. A Hanja with several KS readings sits at several positions (the
// further ones as compatibility ideographs); each position keeps the reading
// under which KS C 5601 lists it.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "unihan.h"

namespace bom::tools {

struct KsHanja {
  char32_t code_point = 0;  // as iconv gives it (possibly a compatibility ideograph)
  char32_t unified = 0;     // the unified ideograph (same as code_point unless a duplicate)
  std::string reading;      // UTF-8 syllable
  std::uint16_t reading_johab = 0;
};

struct ReadingRun {
  std::uint16_t reading;      // Johab, first byte high
  std::uint16_t first_hanja;  // Johab, first byte high
  std::uint16_t count;
};

struct ReadingFigures {
  int compatibility_duplicates = 0;
  int chosen_by_order = 0;  // positions whose reading was picked by the order of its neighbours
  int joined_neighbours = 0;  // lone Hanja moved into the run of a neighbouring reading
};

// Further readings a Hanja is known by: (unified ideograph, UTF-8 syllable).
using KnownReadings = std::set<std::pair<char32_t, std::string>>;

// One KsHanja per position; nullopt with a message in error when a position
// has no reading or the readings do not ascend.
std::optional<std::vector<KsHanja>> assign_readings(const std::vector<char32_t>& code_points,
                                                    const Unihan& unihan, ReadingFigures& figures,
                                                    std::string& error);

// A Hanja that would stand alone in a run of its own, but is also known by
// the reading of the run before or after it, joins that run: the index then
// has the fewest readings the data allows. The order of readings is kept.
void join_lone_hanja(std::vector<KsHanja>& hanja, const KnownReadings& known, ReadingFigures& figures);

std::vector<ReadingRun> reading_runs(const std::vector<KsHanja>& hanja);

}  // namespace bom::tools
