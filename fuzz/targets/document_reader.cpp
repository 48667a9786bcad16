// The document file format read line by line through buffers of any size:
// the lines and what each read reports do not depend on where the buffer
// refills fall (a CR LF, a 0x1A or a two-byte character split between two
// reads); and a document written out, in Johab or in Wansung, reads back as
// the same lines.
#include <string>
#include <vector>

#include "chars/ks_conversion.h"
#include "files/document_format.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "chars/ks_makeup.h"

namespace {

using namespace bom;

struct LineRead {
  std::string text;
  bool got_bytes, cut, at_end_marker, at_end, nul_byte;
  bool operator==(const LineRead&) const = default;
};

// Every read_line of the file until its end, a NUL or an error, stepping
// over the 0x1A bytes as the loader does.
std::vector<LineRead> read_all(DosFiles& files, const std::string& path, std::size_t capacity,
                               std::size_t limit = LINE_READ_LIMIT) {
  std::vector<LineRead> reads;
  auto opened = files.open(path, OpenMode::kRead);
  FUZZ_CHECK(opened.ok(), path);
  std::vector<std::uint8_t> buffer(capacity);
  DocumentReader reader(files, opened.value, buffer.data(), buffer.size());
  std::uint8_t text[WANSUNG_LINE_READ_LIMIT];
  for (;;) {
    const ReadLine line = reader.read_line(text, limit);
    FUZZ_CHECK(line.length <= limit, std::to_string(line.length));
    FUZZ_CHECK(line.error == DosError::kNone, "a plain file reads without errors");
    reads.push_back({std::string(reinterpret_cast<const char*>(text), line.length), line.got_bytes, line.cut,
                     line.at_end_marker, line.at_end, line.nul_byte});
    if (line.nul_byte || (!line.got_bytes && !line.at_end_marker)) break;
    if (!line.got_bytes) reader.skip_end_marker();
  }
  files.close(opened.value);
  return reads;
}

// The document's lines as the loader keeps them.
std::vector<std::string> lines_of(const std::vector<LineRead>& reads) {
  std::vector<std::string> lines;
  for (const LineRead& read : reads) {
    if (read.got_bytes) lines.push_back(read.text);
  }
  if (lines.empty()) lines.push_back("");
  return lines;
}

}  // namespace

// Input: one byte choosing the buffer size (1..64 bytes), then the file.
BOM_FUZZ_TARGET(document_reader) {
  if (size == 0) return 0;
  const std::size_t capacity = data[0] % 64 + 1;
  fuzz::FuzzMachine machine;
  DosFiles& files = machine.pc.files();
  fuzz::write_program_file("READ.TXT", data + 1, size - 1);

  const std::vector<LineRead> whole = read_all(files, "C:\\READ.TXT", 16318);
  const std::vector<LineRead> pieces = read_all(files, "C:\\READ.TXT", capacity);
  FUZZ_CHECK(pieces == whole, "the same lines through a buffer of " + std::to_string(capacity) + " bytes");
  for (const LineRead& read : whole) {
    FUZZ_CHECK(read.text.find_first_of(std::string("\0\r\n\x1a", 4)) == std::string::npos, "no line end in a line");
  }
  if (whole.back().nul_byte) return 0;

  // Written out and read again: the same lines, and in Wansung each line as
  // its conversion there and back.
  const std::vector<std::string> lines = lines_of(whole);
  for (bool wansung : {false, true}) {
    std::string written;
    std::vector<std::uint8_t> buffer(WRITE_FLUSH_MARK + LINE_READ_LIMIT + 3);
    const DosError error = write_document(
        static_cast<std::uint16_t>(lines.size()), [&lines](std::uint16_t i) { return std::string_view(lines[i - 1]); },
        wansung, buffer.data(), buffer.size(), [&written](const std::uint8_t* bytes, std::size_t count) {
          written.append(reinterpret_cast<const char*>(bytes), count);
          return DosError::kNone;
        });
    FUZZ_CHECK(error == DosError::kNone, "write");
    fuzz::write_program_file("WRITTEN.TXT", reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    // A Wansung line is read as long as its make-up sequences may make it,
    // then turned back into Johab as the loader does.
    std::vector<std::string> read_back = lines_of(
        read_all(files, "C:\\WRITTEN.TXT", capacity, wansung ? WANSUNG_LINE_READ_LIMIT : LINE_READ_LIMIT));
    std::vector<std::string> expected = lines;
    if (wansung) {
      unsigned read_blanks = 0;
      for (std::string& line : read_back)
        line.resize(line_to_johab(reinterpret_cast<std::uint8_t*>(line.data()), line.size(), read_blanks));
      for (std::string& line : expected) {
        std::string out(line.size() * (WANSUNG_CHAR_LIMIT / 2), '\0');
        unsigned blanks = 0;
        out.resize(line_to_wansung(reinterpret_cast<const std::uint8_t*>(line.data()), line.size(),
                                   reinterpret_cast<std::uint8_t*>(out.data()), blanks));
        out.resize(line_to_johab(reinterpret_cast<std::uint8_t*>(out.data()), out.size(), read_blanks));
        line = out;
      }
    }
    FUZZ_CHECK(read_back == expected, std::string("a document saved in ") + (wansung ? "Wansung" : "Johab") +
                                          " reads back as it was");
  }
  return 0;
}
