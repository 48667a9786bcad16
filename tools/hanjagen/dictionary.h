#pragma once
// The 47-byte records of HANJA.DIC: radical, remaining strokes and total
// strokes (16-bit little-endian), a 20-byte first line (Korean meaning and
// reading) and a 21-byte second line (further readings, or else an English
// gloss), both NUL-terminated Johab.

#include <map>
#include <string>
#include <utility>

#include "hanja_readings.h"
#include "unihan.h"

namespace bom::tools {

inline constexpr std::size_t DICTIONARY_RECORD_BYTES = 47;
inline constexpr std::size_t FIRST_LINE_BYTES = 19;   // text bytes before the NUL
inline constexpr std::size_t SECOND_LINE_BYTES = 20;

// Korean meanings by (reading, Hanja), both UTF-8, from a hanja.txt of
// "reading:hanja:meaning" lines; a pair listed without a meaning maps to "".
using HanjaMeanings = std::map<std::pair<std::string, std::string>, std::string>;

bool read_hanja_meanings(const std::string& path, HanjaMeanings& meanings);

struct DictionaryFigures {
  int with_meaning = 0;         // first line from a Korean meaning
  int with_other_readings = 0;  // second line lists further readings
  int with_gloss = 0;           // second line is an English gloss
};

// The record of one KS Hanja position.
std::string dictionary_record(const KsHanja& hanja, const Unihan& unihan, const HanjaMeanings& meanings,
                              DictionaryFigures& figures);

// Longest run of whole phrases (separated by separator) that fits max_bytes,
// else the first phrase cut at a character boundary. Texts are Johab.
std::string fit_phrases(const std::string& johab, const std::string& separator, std::size_t max_bytes);

}  // namespace bom::tools
