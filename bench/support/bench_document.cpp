/*
 * Builds repeatable test text in memory and writes it out as a DOS file. One fixed seed feeds a
 * single run of random numbers, so a shorter document equals the first lines of a longer one.
 */
#include "bench_document.h"

#include <cstdint>
#include <fstream>
#include <random>

#include "chars/ks_conversion.h"
#include "chars/ks_tables.h"

namespace bom::bench {

std::vector<std::string> make_document(int count) {
  std::mt19937 random(2026);
  const char* words[] = {"the", "editor", "BOM", "line", "of", "text", "1992", "KS", "C", "5601"};
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line;
    // A target of 20 to 99 bytes; the last word or syllable run may pass it.
    const int length = 20 + static_cast<int>(random() % 80);
    while (static_cast<int>(line.size()) < length) {
      if (random() % 3 == 0) {
        line += words[random() % 10];
      } else {
        // The bound is drawn anew on each pass, which favours short runs within 1 to 4 syllables.
        for (int k = 0; k < 1 + static_cast<int>(random() % 4); ++k) {
          const std::uint16_t code = SyllableTable[random() % SyllableTable.size()];
          line += static_cast<char>(code >> 8);
          line += static_cast<char>(code & 0xFF);
        }
      }
      line += ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

std::size_t write_document(const std::filesystem::path& path, const std::vector<std::string>& lines, bool wansung) {
  std::string bytes;
  // A copy, so converting it leaves the caller's lines in Johab.
  for (std::string line : lines) {
    if (wansung) text_to_wansung(reinterpret_cast<std::uint8_t*>(line.data()), line.size());
    bytes += line + "\r\n";
  }
  bytes += '\x1A';
  std::ofstream(path, std::ios::binary) << bytes;
  return bytes.size();
}

}  // namespace bom::bench
