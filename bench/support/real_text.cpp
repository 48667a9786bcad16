/*
 * Reads a gzipped UTF-8 text into lines, converts single lines to Johab and cycles a set of lines
 * up to a wanted count.
 */
#include "real_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "chars/utf8_johab.h"
#include "text/edit_line.h"

namespace bom::bench {

std::vector<std::string> read_faq(const std::string& path) {
  const std::string command = "zcat '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::string> lines;
  // A missing file still gives a pipe, because the shell starts; zcat then writes no output and
  // the list stays empty.
  if (pipe == nullptr) return lines;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += static_cast<char>(c == '\t' ? ' ' : c);
    }
  }
  pclose(pipe);
  return lines;
}

std::vector<std::string> repeated(const std::vector<std::string>& lines, int count) {
  std::vector<std::string> out;
  // Three lines and a count of 5 give 0, 1, 2, 0, 1; lines must not be empty when count is above
  // 0.
  for (int i = 0; i < count; ++i) out.push_back(lines[i % lines.size()]);
  return out;
}

std::string to_johab(const std::string& utf8) {
  std::string out(utf8.size() * 2 + 2, '\0');
  const Utf8Converted c = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                        reinterpret_cast<std::uint8_t*>(out.data()), false);
  out.resize(std::min<std::size_t>(c.length, LINE_COLUMNS));
  return out;
}

}  // namespace bom::bench
