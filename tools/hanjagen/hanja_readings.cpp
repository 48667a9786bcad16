/*
 * Gives each Hanja position one Korean reading and groups the positions into runs of equal
 * reading. Candidates come from Unihan, are narrowed by what compatibility duplicates already
 * hold, and are then settled by the rule that Johab codes never fall along the list. Joining lone
 * Hanja to a neighbour changes readings in place, so the runs must be taken after it.
 */
#include "hanja_readings.h"

#include <algorithm>
#include <map>
#include <set>

#include "chars/hanja_number.h"
#include "johab_utf8.h"

namespace bom::tools {

namespace {

// Returns 0 unless the text is exactly one precomposed syllable, U+AC00 to U+D7A3; assign_readings
// takes 0 for the chosen reading as an error.
std::uint16_t johab_of_reading(const std::string& syllable) {
  std::optional<std::vector<char32_t>> cps = decode_utf8(syllable);
  if (!cps || cps->size() != 1 || (*cps)[0] < 0xAC00 || (*cps)[0] > 0xD7A3) return 0;
  return johab_of_syllable((*cps)[0]);
}

// The KS readings of a character: those Unihan marks as KS C 5601 ones, or
// every reading when none is marked.
std::vector<std::string> ks_readings(const Unihan& unihan, char32_t cp) {
  auto it = unihan.find(cp);
  if (it == unihan.end()) return {};
  std::vector<HangulReading> all = parse_hangul_readings(it->second.hangul);
  std::vector<std::string> marked, any;
  for (const HangulReading& r : all) {
    any.push_back(r.syllable);
    if (r.sources.find('0') != std::string::npos) marked.push_back(r.syllable);
  }
  return marked.empty() ? any : marked;
}

}  // namespace

std::optional<std::vector<KsHanja>> assign_readings(const std::vector<char32_t>& code_points,
                                                    const Unihan& unihan, ReadingFigures& figures,
                                                    std::string& error) {
  // Readings held by the duplicates of a unified ideograph at other positions.
  std::map<char32_t, std::set<std::string>> held_by_duplicates;
  std::vector<KsHanja> out(code_points.size());
  // This pass must finish before candidates are narrowed, because a duplicate may stand later in
  // the list than its unified ideograph.
  for (std::size_t i = 0; i < code_points.size(); ++i) {
    out[i].code_point = out[i].unified = code_points[i];
    auto it = unihan.find(code_points[i]);
    if (it != unihan.end() && it->second.compatibility_variant != 0) {
      out[i].unified = it->second.compatibility_variant;
      ++figures.compatibility_duplicates;
      for (const std::string& r : ks_readings(unihan, code_points[i])) held_by_duplicates[out[i].unified].insert(r);
    }
  }

  std::vector<std::vector<std::string>> candidates(code_points.size());
  for (std::size_t i = 0; i < code_points.size(); ++i) {
    std::vector<std::string> readings = ks_readings(unihan, code_points[i]);
    // Only a position holding the unified ideograph itself gives up readings. With readings A and
    // B and a duplicate holding B, it keeps A; if duplicates hold both, the full list stays so
    // that the position still has a candidate.
    if (out[i].unified == code_points[i]) {
      const std::set<std::string>& held = held_by_duplicates[code_points[i]];
      std::vector<std::string> left;
      for (const std::string& r : readings)
        if (!held.count(r)) left.push_back(r);
      if (!left.empty()) readings = left;
    }
    if (readings.empty()) {
      error = "no reading for KS Hanja number " + std::to_string(i + 1);
      return std::nullopt;
    }
    candidates[i] = readings;
  }

  // KS C 5601 lists its Hanja by reading: a position with several candidate
  // readings takes the one between its neighbours.
  std::uint16_t previous = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::string chosen = candidates[i][0];
    if (candidates[i].size() > 1) {
      // The upper bound is the nearest later position with a single candidate, as positions in
      // between are still undecided. Without one, 0xFFFF leaves the choice open above.
      std::uint16_t next = 0xFFFF;
      for (std::size_t j = i + 1; j < candidates.size(); ++j)
        if (candidates[j].size() == 1) {
          next = johab_of_reading(candidates[j][0]);
          break;
        }
      // The first candidate within the bounds wins: with previous 100 and next 300, candidates 350
      // and 200 give 200. If none fits, the first candidate stays, and the order check fails here
      // or at a later position.
      for (const std::string& r : candidates[i]) {
        std::uint16_t value = johab_of_reading(r);
        if (value >= previous && value <= next) {
          chosen = r;
          break;
        }
      }
      ++figures.chosen_by_order;
    }
    out[i].reading = chosen;
    out[i].reading_johab = johab_of_reading(chosen);
    // Equal codes pass, since neighbouring Hanja often share a reading.
    if (out[i].reading_johab == 0 || out[i].reading_johab < previous) {
      error = "reading " + chosen + " of KS Hanja number " + std::to_string(i + 1) + " is out of order";
      return std::nullopt;
    }
    previous = out[i].reading_johab;
  }
  return out;
}

void join_lone_hanja(std::vector<KsHanja>& hanja, const KnownReadings& known, ReadingFigures& figures) {
  for (std::size_t i = 0; i < hanja.size(); ++i) {
    bool alone = (i == 0 || hanja[i - 1].reading_johab != hanja[i].reading_johab) &&
                 (i + 1 == hanja.size() || hanja[i + 1].reading_johab != hanja[i].reading_johab);
    if (!alone) continue;
    // The preceding neighbour is tried first. Taking a neighbour's reading keeps the list in
    // order, and because the change is made in place, a following Hanja that has been joined to is
    // no longer alone when its turn comes.
    for (std::size_t neighbour : {i - 1, i + 1}) {
      if (neighbour >= hanja.size()) continue;  // i - 1 wraps around at 0
      if (!known.count({hanja[i].unified, hanja[neighbour].reading})) continue;
      hanja[i].reading = hanja[neighbour].reading;
      hanja[i].reading_johab = hanja[neighbour].reading_johab;
      ++figures.joined_neighbours;
      break;
    }
  }
}

std::vector<ReadingRun> reading_runs(const std::vector<KsHanja>& hanja) {
  std::vector<ReadingRun> runs;
  for (std::size_t i = 0; i < hanja.size(); ++i) {
    // Only adjacent equal readings merge, so the list must be in reading order. Readings A, A, B
    // give a run of 2 starting at Hanja number 1 and a run of 1 starting at number 3.
    if (!runs.empty() && runs.back().reading == hanja[i].reading_johab) {
      ++runs.back().count;
    } else {
      runs.push_back({hanja[i].reading_johab, hanja_code_of_number(static_cast<int>(i) + 1), 1});
    }
  }
  return runs;
}

}  // namespace bom::tools
