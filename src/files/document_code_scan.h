#pragma once
// Deciding a document's code from its whole file before it is read, in one
// pass: a UTF-8 byte order mark decides at once; otherwise the most
// plausible of the readings (Johab, Wansung, UTF-8, CP949) in which every
// byte is valid, the setting's code winning a tie. A file of plain ASCII,
// or one valid in no code, takes the setting's code.
#include <cstddef>
#include <cstdint>

#include "chars/code_readings.h"
#include "pc/dos_files.h"
#include "text/document_state.h"

namespace bom {

struct CodeScan {
  bool valid_utf8 = true;
  bool multi_byte = false;
  // UTF-8 but for a few bytes that are not (two valid sequences longer than
  // a byte, or more, for each such byte; Johab or Wansung text read as UTF-8
  // gives several stray bytes for each sequence): in no code valid, it is
  // read as UTF-8, which keeps each stray byte as it is. Found only for a
  // file valid in no code (the only one that asks), by reading it again.
  bool mostly_utf8 = false;
  bool bom = false;          // begins with EF BB BF
  bool every_lf_crlf = false;  // at least one LF, and a CR before each
  bool ends_in_lf = false;
  bool ends_in_end_marker = false;  // the last byte is 0x1A, as a DOS document's
  bool lf_seen = false;
  bool crlf_seen = false;  // at least one LF with a CR before it
  // The last byte before a closing 0x1A is an LF: the last line had its end.
  bool lf_before_end_marker = false;
  bool empty = true;
  DosError error = DosError::kNone;
  CodeReadings readings;  // every code's validity and plausibility
};

// Reads the open file to its end through the buffer, then puts the file
// position back at the start.
CodeScan scan_document_code(DosFiles& files, DosHandle handle, std::uint8_t* buffer, std::size_t capacity);

// The document's code from what the scan found and the setting.
DocumentCode decide_document_code(const CodeScan& scan, std::uint16_t setting);

}  // namespace bom
