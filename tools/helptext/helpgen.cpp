// helpgen: turns the UTF-8 help text into bom.hlp, Johab lines ending in LF.
// The editor keeps at most 200 lines of at most 80 bytes, so a text that does
// not fit is refused here rather than cut on screen.
//
//   helpgen SOURCE_UTF8 OUT_HLP

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "johab_utf8.h"

namespace {

constexpr std::size_t MAX_LINES = 200;
constexpr std::size_t MAX_LINE_BYTES = 80;

int fail(const std::string& message) {
  std::cerr << "helpgen: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: helpgen SOURCE_UTF8 OUT_HLP");
  std::ifstream in(argv[1]);
  if (!in) return fail(std::string("cannot read ") + argv[1]);

  std::string out;
  std::string line;
  std::size_t count = 0;
  while (std::getline(in, line)) {
    ++count;
    std::string where = std::string(argv[1]) + ":" + std::to_string(count) + ": ";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char c : line)
      if (static_cast<unsigned char>(c) < 0x20) return fail(where + "control character (write spaces, not tabs)");
    std::optional<std::string> johab = bom::tools::johab_of_utf8(line);
    if (!johab) return fail(where + "a character without a Johab form");
    if (johab->size() > MAX_LINE_BYTES)
      return fail(where + std::to_string(johab->size()) + " bytes, more than " + std::to_string(MAX_LINE_BYTES));
    out += *johab + "\n";
  }
  if (count > MAX_LINES) return fail(std::to_string(count) + " lines, more than " + std::to_string(MAX_LINES));

  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  file.close();
  if (!file) return fail(std::string("cannot write ") + argv[2]);
  return 0;
}
