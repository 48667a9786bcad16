// bom.hlp as the build puts it into the program directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chars/korean_literal.h"

namespace bom {
namespace {

std::string read_file(const std::string& name) {
  std::ifstream in(BOM_PROG_DIR + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpText, HelpTextFitsTheViewer) {
  std::string help = read_file("bom.hlp");
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.back(), '\n');
  EXPECT_EQ(help.find('\r'), std::string::npos);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.find('\n', start);
    lines.push_back(help.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_LE(lines.size(), 200u);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    EXPECT_LE(line.size(), 80u) << n + 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
      auto byte = static_cast<std::uint8_t>(line[i]);
      ASSERT_GE(byte, 0x20) << "line " << n + 1;
      if (byte > 0x7F) {
        ASSERT_LT(++i, line.size()) << "a pair cut at the end of line " << n + 1;
      }
    }
  }
  EXPECT_NE(help.find("도움말"_j.view()), std::string::npos);
}

// The first Hangul byte of a Johab line: where its description starts (an
// arrow, a KS symbol of two columns, is no Hangul).
std::size_t first_hangul_column(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (byte >= 0x84 && byte <= 0xD3) return i;
    if (byte > 0x7F) ++i;
  }
  return std::string::npos;
}

// Every row of the cursor keys' table starts its description in the same
// column, rows with arrows (two columns each on the screen) too.
TEST(HelpText, TheCursorKeysTableKeepsItsColumn) {
  const std::string help = read_file("bom.hlp");
  const std::size_t section = help.find(std::string("[커서 이동]"_j.view()));
  ASSERT_NE(section, std::string::npos);
  std::size_t start = help.find('\n', section) + 1;
  std::vector<std::size_t> columns;
  while (start < help.size() && help[start] != '\n') {
    const std::size_t end = help.find('\n', start);
    columns.push_back(first_hangul_column(help.substr(start, end - start)));
    start = end + 1;
  }
  ASSERT_GE(columns.size(), 8u);
  for (std::size_t row = 0; row < columns.size(); ++row) EXPECT_EQ(columns[row], columns[0]) << "row " << row + 1;
}

}  // namespace
}  // namespace bom
