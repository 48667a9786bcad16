#pragma once
// The bytes of an edit journal: what a work area's document looked like,
// written as it changes, so that the typing survives a kill or a power cut.
//
// A journal file is the 8 bytes "BOMJRNL" 0x01, then records. Each record
// is framed as
//
//   u32 body length, u32 CRC-32 of the body, body (u8 kind, payload)
//
// (little-endian). The first record is the header, the second a snapshot
// of every line; each later one replaces a run of lines. The reader stops at
// the first record that is cut short, fails its checksum or does not fit the
// lines before it: a torn tail is cut off, never read as text.
//
// The journal holds a snapshot of its own instead of pointing into the
// document's file: the file may change or go while the journal waits (and an
// unnamed document has none), and recovery must not depend on it. The
// header still names the file as it was, to say whether it changed since.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/document_state.h"

namespace bom {

inline constexpr std::string_view JOURNAL_MAGIC{"BOMJRNL\x01", 8};
// No record of a journal the editor writes is longer (65535 lines of 254
// bytes and their length bytes, with room to spare).
inline constexpr std::uint32_t JOURNAL_RECORD_LIMIT = 32u << 20;

// The document's file when the journal began.
struct JournalFileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const JournalFileIdentity&) const = default;
};

struct JournalHeader {
  std::uint32_t pid = 0;
  // When that process started (clock ticks since boot, as /proc/PID/stat
  // says): a process number used again later names another process.
  std::uint64_t process_start = 0;
  std::uint32_t uid = 0;
  std::string host;
  std::int64_t started_ns = 0;  // wall clock, for the user
  int area = 0;                 // 0..2
  std::string host_path;        // the document's full host path; empty when unnamed
  std::string dos_path;         // its name in the editor
  DocumentCode code;            // the code and form the document is written in
  JournalFileIdentity file;
  bool operator==(const JournalHeader&) const = default;
};

struct JournalCursor {
  std::uint32_t line = 1;
  std::uint16_t column = 1;
  bool operator==(const JournalCursor&) const = default;
};

// Crc-32 (the polynomial of zip and PNG).
std::uint32_t crc32_of(std::span<const std::uint8_t> bytes);

// Each returns one whole framed record.
std::string journal_header_record(const JournalHeader& header);
std::string journal_snapshot_record(const std::vector<std::string>& lines, const JournalCursor& cursor);
// Lines first..first+removed-1 (1-based) give way to added.
std::string journal_replace_record(std::uint32_t first, std::uint32_t removed, const std::vector<std::string>& added,
                                   const JournalCursor& cursor);

// What a journal's bytes give.
struct JournalContents {
  bool has_header = false;
  bool has_text = false;  // a snapshot was read: lines and cursor hold the document
  JournalHeader header;
  std::vector<std::string> lines;
  JournalCursor cursor;
  std::size_t records = 0;     // whole records read
  std::size_t good_bytes = 0;  // the magic and those records
  std::size_t torn_bytes = 0;  // what followed them and was cut off
};

JournalContents read_journal(std::span<const std::uint8_t> bytes);
inline JournalContents read_journal(std::string_view bytes) {
  return read_journal(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace bom
