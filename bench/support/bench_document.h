#pragma once
// The document the file and search benchmarks work on.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bom::bench {

// Lines of Latin words and KS C 5601 syllables, in Johab, the same for the
// same count from run to run.
std::vector<std::string> make_document(int count);

// Writes the lines as a DOS text file (CR LF, a closing 0x1A), in Wansung
// when asked, else as they are; the number of bytes written.
std::size_t write_document(const std::filesystem::path& path, const std::vector<std::string>& lines, bool wansung);

}  // namespace bom::bench
