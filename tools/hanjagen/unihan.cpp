/*
 * Collects selected Unihan fields into a map keyed by code point, and splits kHangul values into
 * readings. Unihan gives one field per line, so an entry fills up over several lines, and reading
 * further files into the same map adds to it.
 */
#include "unihan.h"

#include <fstream>
#include <sstream>

namespace bom::tools {

namespace {

char32_t parse_code_point(const std::string& text) {
  // 0 stands for "no code point"; the file reader skips such lines, and a variant field keeps it
  // as its unset value.
  if (text.size() < 3 || text[0] != 'U' || text[1] != '+') return 0;
  return static_cast<char32_t>(std::stoul(text.substr(2), nullptr, 16));
}

}  // namespace

bool read_unihan_file(const std::string& path, Unihan& unihan) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t tab1 = line.find('\t');
    // Without a first tab, npos is passed on, so the one test below covers both missing tabs.
    std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
    std::string value = line.substr(tab2 + 1);
    char32_t cp = parse_code_point(line.substr(0, tab1));
    if (cp == 0) continue;
    if (field == "kHangul") {
      unihan[cp].hangul = value;
    } else if (field == "kDefinition") {
      unihan[cp].definition = value;
    } else if (field == "kRSUnicode") {
      unihan[cp].radical_stroke = value;
    } else if (field == "kTotalStrokes") {
      unihan[cp].total_strokes = value;
    } else if (field == "kCompatibilityVariant") {
      unihan[cp].compatibility_variant = parse_code_point(value);
    }
  }
  return !in.bad();
}

std::vector<HangulReading> parse_hangul_readings(const std::string& value) {
  std::vector<HangulReading> out;
  std::istringstream words(value);
  std::string word;
  while (words >> word) {
    std::size_t colon = word.find(':');
    HangulReading reading;
    // Without a colon, substr(0, npos) takes the whole word and sources stays empty; "금:0E" gives
    // "금" and "0E".
    reading.syllable = word.substr(0, colon);
    if (colon != std::string::npos) reading.sources = word.substr(colon + 1);
    out.push_back(reading);
  }
  return out;
}

}  // namespace bom::tools
