#pragma once
// The document file format. As written: each line's bytes followed by CR LF,
// then one 0x1A, in Johab or (converted on the way out, never in memory) in
// KS C 5601 Wansung. As read: a text stream in which every CR is dropped, an
// LF ends a line and a 0x1A ends the line in progress and is skipped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "chars/foreign_chars.h"
#include "pc/dos_files.h"
#include "text/document_state.h"

namespace bom {

inline constexpr std::size_t LINE_READ_LIMIT = 254;
inline constexpr std::size_t WRITE_FLUSH_MARK = 16018;
inline constexpr std::uint8_t END_OF_TEXT = 0x1A;
// The longest line of a Wansung file that can hold LINE_READ_LIMIT bytes of
// memory text (every character a make-up sequence).
inline constexpr std::size_t WANSUNG_LINE_READ_LIMIT = LINE_READ_LIMIT * 4;

// The longest start of a text of n bytes that fits in `limit` bytes without
// parting the two bytes of a character.
std::size_t whole_prefix(const std::uint8_t* text, std::size_t n, std::size_t limit);

// What one read_line call found.
struct ReadLine {
  std::size_t length = 0;       // text bytes stored (no CR, no LF)
  bool got_bytes = false;       // text or an LF was read: there is a line
  bool cut = false;             // the line went on past the limit; the rest comes next
  bool at_end_marker = false;   // stopped before a 0x1A
  bool at_end = false;          // nothing more in the file
  bool nul_byte = false;        // a NUL byte was met; the line is not whole
  DosError error = DosError::kNone;
};

// Reads a document file through the DOS calls with a caller's buffer (the
// I/O buffer) as the stream's buffer.
class DocumentReader {
 public:
  DocumentReader(DosFiles& files, DosHandle handle, std::uint8_t* buffer, std::size_t capacity);

  // The next line's bytes into out (room for LINE_READ_LIMIT bytes): up to
  // the LF, which is consumed, or up to a 0x1A or the end, which are not.
  // A line longer than the limit is cut; the cut never parts the two bytes
  // of a character, so a piece may hold one byte less.
  ReadLine read_line(std::uint8_t* out) { return read_line(out, LINE_READ_LIMIT); }
  // The same with another limit (a Wansung line, whose make-up sequences
  // take four times the bytes they take in memory).
  ReadLine read_line(std::uint8_t* out, std::size_t limit);
  // A UTF-8 file's 0x1A is a character of its line, not a stop: from now on
  // a 0x1A ends no line, and only text_bytes more bytes are read (so that a
  // closing 0x1A is left out).
  void read_end_marker_as_text(std::uint64_t text_bytes);
  // A UTF-8 file's CR is a character of its line too, except (crlf_ends) one
  // right before an LF: then the two end the line.
  void keep_carriage_returns(bool crlf_ends);
  // Steps over the 0x1A the last read_line stopped at.
  void skip_end_marker();
  // True when nothing but CRs and 0x1A bytes is left (or a read failed).
  bool at_end_of_text();

 private:
  // The next byte without dropping CRs; -1 at the end or on an error.
  int peek_raw();
  void take() { ++pos_; }
  // Skips CRs; then the next byte as peek_raw.
  int peek_text();
  // Copies the buffered bytes that are neither LF, 0x1A nor NUL to
  // out + length, dropping CRs, up to the line limit; the new length.
  std::size_t take_plain_bytes(std::uint8_t* out, std::size_t length, std::size_t limit);

  DosFiles& files_;
  DosHandle handle_;
  std::uint8_t* buffer_;
  std::size_t capacity_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool marker_is_text_ = false;
  bool keep_cr_ = false;
  bool crlf_ends_ = false;
  std::uint64_t bytes_left_ = UINT64_MAX;  // the bytes the file may still give
  DosError error_ = DosError::kNone;
  int held_byte_ = -1;  // a lead byte given back by a cut, read first
};

// The text of line i (1-based) for the writer.
using LineTextOf = std::function<std::string_view(std::uint16_t line)>;

// Takes one filled part of the buffer; kNone or the error.
using ChunkSink = std::function<DosError(const std::uint8_t* bytes, std::size_t count)>;

// Writes lines 1..count in the file format through the buffer (at least
// WRITE_FLUSH_MARK + 257 bytes), converting each line to Wansung or CP949 on
// the way when file_code says so, and hands each filled part (about 16 KB)
// to the sink.
DosError write_document(std::uint16_t count, const LineTextOf& line_text, std::uint16_t file_code,
                        std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink);

// The same in the document's own code and form (Johab, Wansung, CP949 or
// UTF-8): the line ends (CR LF or LF), the last line's end, the closing 0x1A
// and (UTF-8) the byte order mark it was read with.
// A UTF-8 document writes its foreign characters back as they were read;
// Johab writes them as the stand-in, Wansung and CP949 as blanks.
DosError write_document(std::uint16_t count, const LineTextOf& line_text, const DocumentCode& code,
                        std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink,
                        const ForeignChars* foreign = nullptr);

// The longest UTF-8 line that can hold LINE_READ_LIMIT bytes of memory text
// (a syllable spelt as three conjoining jamo takes nine bytes).
inline constexpr std::size_t UTF8_LINE_READ_LIMIT = LINE_READ_LIMIT * 5;

// A sink writing to an open DOS file; a short write (a full disk) is an
// error, kDiskFull.
ChunkSink dos_file_sink(DosFiles& files, DosHandle handle);

}  // namespace bom
