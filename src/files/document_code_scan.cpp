#include "files/document_code_scan.h"

#include <algorithm>
#include <cstring>

#include "chars/utf8_johab.h"
#include "config/file_codes.h"

namespace bom {

namespace {

// Whether the file, read again from its start, is UTF-8 but for a few stray
// bytes. Only a file valid in no code asks, so text in a code pays nothing.
bool read_mostly_utf8(DosFiles& files, DosHandle handle, std::uint8_t* buffer, std::size_t capacity,
                      DosError& error) {
  const auto start = files.seek(handle, 0, SeekOrigin::kStart);
  if (!start.ok()) {
    error = start.error;
    return false;
  }
  Utf8Check check;
  Utf8Tally tally;
  unsigned long lead_bytes = 0;
  for (;;) {
    const auto got = files.read(handle, buffer, capacity);
    if (!got.ok()) {
      error = got.error;
      break;
    }
    if (got.value == 0) break;
    check.feed(buffer, got.value);
    // While every byte is valid UTF-8 its sequences are its lead bytes,
    // counted fast; from the piece where it fails the tally reads on.
    if (!check.failed()) lead_bytes += static_cast<unsigned long>(
                             std::count_if(buffer, buffer + got.value, [](std::uint8_t b) { return b >= 0xC0; }));
    else tally.feed(buffer, got.value);
  }
  tally.finish();
  // A sequence the end cut off was counted by its lead byte: it is a stray byte.
  const bool cut_at_end = !check.failed() && !check.valid();
  const unsigned long sequences = lead_bytes - (cut_at_end ? 1 : 0) + tally.sequences();
  const unsigned long strays = tally.stray_bytes() + (cut_at_end ? 1 : 0);
  return sequences > 0 && strays * 2 <= sequences;
}

}  // namespace

CodeScan scan_document_code(DosFiles& files, DosHandle handle, std::uint8_t* buffer, std::size_t capacity) {
  CodeScan scan;
  std::uint8_t head[3] = {};
  std::size_t head_bytes = 0;
  std::uint8_t previous = 0;
  std::uint8_t before_previous = 0;
  bool lone_lf = false;
  for (;;) {
    const auto got = files.read(handle, buffer, capacity);
    if (!got.ok()) {
      scan.error = got.error;
      break;
    }
    const std::size_t n = got.value;
    if (n == 0) break;
    scan.empty = false;
    scan.readings.feed(buffer, got.value);
    for (std::size_t i = 0; i < n && head_bytes < 3; ++i) head[head_bytes++] = buffer[i];
    for (const std::uint8_t* lf = buffer; (lf = static_cast<const std::uint8_t*>(std::memchr(lf, 0x0A, buffer + n - lf)));
         ++lf) {
      scan.lf_seen = true;
      const std::uint8_t before = lf > buffer ? lf[-1] : previous;
      if (before != 0x0D) lone_lf = true;
      else scan.crlf_seen = true;
    }
    before_previous = n >= 2 ? buffer[n - 2] : previous;
    previous = buffer[n - 1];
  }
  scan.readings.finish();
  scan.valid_utf8 = scan.readings.valid(FILE_CODE_UTF8);
  // A byte that breaks UTF-8 is a high byte, and so is the lead of a sequence.
  scan.multi_byte = scan.readings.any_high_byte();
  if (scan.error == DosError::kNone && scan.readings.best(FILE_CODE_UTF8) < 0)
    scan.mostly_utf8 = read_mostly_utf8(files, handle, buffer, capacity, scan.error);
  scan.bom = head_bytes == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
  scan.every_lf_crlf = scan.lf_seen && !lone_lf;
  scan.ends_in_lf = previous == 0x0A;
  scan.ends_in_end_marker = previous == 0x1A;
  scan.lf_before_end_marker = scan.ends_in_end_marker && before_previous == 0x0A;
  const auto back = files.seek(handle, 0, SeekOrigin::kStart);
  if (!back.ok() && scan.error == DosError::kNone) scan.error = back.error;
  return scan;
}

namespace {

// The code the readings choose, or the setting's when none is valid.
std::uint16_t chosen_code(const CodeScan& scan, std::uint16_t setting) {
  if (scan.bom) return FILE_CODE_UTF8;
  const int best = scan.readings.best(setting);
  if (best >= 0) return static_cast<std::uint16_t>(best);
  return scan.mostly_utf8 ? FILE_CODE_UTF8 : setting;
}

}  // namespace

DocumentCode decide_document_code(const CodeScan& scan, std::uint16_t setting) {
  DocumentCode code;
  if (!scan.readings.any_high_byte() && !scan.bom) {
    // Plain ASCII. Ending in 0x1A it is a DOS document, whatever the setting.
    const bool utf8 = setting == FILE_CODE_UTF8 && !scan.ends_in_end_marker;
    if (!utf8) {
      code.code = setting == FILE_CODE_UTF8 ? FILE_CODE_JOHAB : setting;
      return code;
    }
  } else if (const std::uint16_t chosen = chosen_code(scan, setting); chosen != FILE_CODE_UTF8) {
    code.code = chosen;
    // A code other than the setting's is the file's own: it is written back in it.
    code.decided = chosen != setting ? 1 : 0;
    return code;
  }
  code.code = FILE_CODE_UTF8;
  code.decided = 1;
  code.bom = scan.bom ? 1 : 0;
  code.crlf = scan.every_lf_crlf ? 1 : 0;
  code.final_eol = scan.empty || scan.ends_in_lf ? 1 : 0;
  return code;
}

}  // namespace bom
