#pragma once
// The few Unihan fields the Hanja builders use, read from the tab-separated
// Unihan files ("U+5BB6<TAB>kHangul<TAB>가:0E").

#include <map>
#include <string>
#include <vector>

namespace bom::tools {

struct UnihanEntry {
  std::string hangul;          // kHangul: "금:0E 김:0N"
  std::string definition;      // kDefinition
  std::string radical_stroke;  // kRSUnicode: "167.0" (first value used)
  std::string total_strokes;   // kTotalStrokes
  char32_t compatibility_variant = 0;  // kCompatibilityVariant of a compatibility ideograph
};

using Unihan = std::map<char32_t, UnihanEntry>;

// Adds the wanted fields of one Unihan file; false when it cannot be read.
bool read_unihan_file(const std::string& path, Unihan& unihan);

struct HangulReading {
  std::string syllable;  // UTF-8
  std::string sources;   // "0E": '0' marks a KS C 5601 reading
};

// The readings of a kHangul value in their order.
std::vector<HangulReading> parse_hangul_readings(const std::string& value);

}  // namespace bom::tools
