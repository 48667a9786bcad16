// The journal's bytes: what is written reads back; a tail cut anywhere or a
// byte changed anywhere is cut off at the last whole record, never read as
// text; a record that does not fit the lines before it ends the reading.
#include <gtest/gtest.h>

#include "config/file_codes.h"
#include "files/journal_format.h"

namespace bom::test {
namespace {

// Each field gets its own non-default value, so a field the writer drops or the reader puts
// elsewhere fails the comparison of headers. The host path holds one three-byte UTF-8 character,
// so bytes above 0x7F must come through unchanged.
JournalHeader sample_header() {
  JournalHeader h;
  h.pid = 4242;
  h.process_start = 987654321;
  h.uid = 1000;
  h.host = "host";
  h.started_ns = 1'700'000'000'000'000'000;
  h.area = 2;
  h.host_path = "/home/u/\xED\x95\x9C.txt";
  h.dos_path = "C:\\HOME\\U\\X.TXT";
  h.code.code = FILE_CODE_CP949;
  h.code.crlf = 0;
  h.code.decided = 1;
  h.file = {true, 7, 99, 1234, 1'700'000'000'123'456'789};
  return h;
}

// A header, a snapshot of three lines (one with a Johab pair), two replaces;
// the text after each record.
struct Sample {
  std::string bytes;
  std::vector<std::size_t> record_ends;  // the file's length after each record
  // One entry shorter than record_ends, since the header carries no text: the text after n whole
  // records is text_after[n - 2].
  std::vector<std::vector<std::string>> text_after;  // after record 2, 3, ...
};

Sample sample() {
  Sample s;
  s.bytes = std::string(JOURNAL_MAGIC);
  // Notes where each record ends as it is appended; the first end therefore includes the magic.
  // Each text record added needs its text_after entry, in the same order.
  auto add = [&s](const std::string& record) {
    s.bytes += record;
    s.record_ends.push_back(s.bytes.size());
  };
  add(journal_header_record(sample_header()));
  // The pair's second byte, 0x61, is also ASCII 'a', and the last line is empty; both must
  // survive.
  add(journal_snapshot_record({"one", "\x88\x61 two", ""}, {2, 3}));
  s.text_after.push_back({"one", "\x88\x61 two", ""});
  add(journal_replace_record(2, 1, {"TWO", "2b"}, {3, 1}));
  s.text_after.push_back({"one", "TWO", "2b", ""});
  // The cursor column 255 is one past the 254 characters.
  add(journal_replace_record(1, 4, {std::string(254, 'x')}, {1, 255}));
  s.text_after.push_back({std::string(254, 'x')});
  return s;
}

TEST(JournalFormat, WhatIsWrittenReadsBack) {
  const Sample s = sample();
  const JournalContents c = read_journal(s.bytes);
  ASSERT_TRUE(c.has_header);
  EXPECT_EQ(c.header, sample_header());
  ASSERT_TRUE(c.has_text);
  EXPECT_EQ(c.lines, s.text_after.back());
  // The last record's cursor wins over the earlier {2, 3} and {3, 1}.
  EXPECT_EQ(c.cursor, (JournalCursor{1, 255}));
  EXPECT_EQ(c.records, 4u);
  EXPECT_EQ(c.good_bytes, s.bytes.size());
  EXPECT_EQ(c.torn_bytes, 0u);
}

TEST(JournalFormat, ATailCutAtEveryByteGivesTheLastWholeRecord) {
  const Sample s = sample();
  for (std::size_t cut = 0; cut < s.bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    const JournalContents c = read_journal(std::string_view(s.bytes).substr(0, cut));
    // A record counts when its end is at or before the cut, so a cut exactly on a boundary keeps
    // it.
    std::size_t whole = 0;
    while (whole < s.record_ends.size() && s.record_ends[whole] <= cut) ++whole;
    EXPECT_EQ(c.records, whole);
    EXPECT_EQ(c.good_bytes + c.torn_bytes, cut);
    EXPECT_EQ(c.has_header, whole >= 1);
    ASSERT_EQ(c.has_text, whole >= 2);
    if (whole >= 2) {
      EXPECT_EQ(c.lines, s.text_after[whole - 2]);
    }
  }
}

TEST(JournalFormat, AChangedByteEndsTheReadingAtTheRecordBeforeIt) {
  const Sample s = sample();
  for (std::size_t at = 0; at < s.bytes.size(); ++at) {
    SCOPED_TRACE(at);
    std::string bad = s.bytes;
    // Flipping one bit guarantees a different byte whatever was there.
    bad[at] = static_cast<char>(bad[at] ^ 0x20);
    const JournalContents c = read_journal(bad);
    if (at < JOURNAL_MAGIC.size()) {
      EXPECT_FALSE(c.has_header);
      EXPECT_EQ(c.records, 0u);
      continue;
    }
    // Finds the record holding the byte, which is also the number of whole records before it: a
    // byte at record_ends[0] is the first of the second record, so 1 is expected. The loop needs
    // no bound, as the last end is the file's size.
    std::size_t record = 0;
    while (s.record_ends[record] <= at) ++record;
    EXPECT_EQ(c.records, record);
    if (record >= 2) {
      EXPECT_EQ(c.lines, s.text_after[record - 2]);
    } else {
      EXPECT_FALSE(c.has_text);
    }
  }
}

TEST(JournalFormat, RecordsThatDoNotFitTheirPlaceAreNotRead) {
  const std::string start = std::string(JOURNAL_MAGIC) + journal_header_record(sample_header());
  const std::string snapshot = journal_snapshot_record({"a", "b"}, {1, 1});
  struct Case {
    const char* title;
    std::string bytes;
    std::size_t records;
  };
  const Case cases[] = {
      {"snapshot_before_header", std::string(JOURNAL_MAGIC) + snapshot, 0},
      {"replace_before_snapshot", start + journal_replace_record(1, 1, {"x"}, {1, 1}), 1},
      {"second_header", start + journal_header_record(sample_header()), 1},
      {"unknown_code", std::string(JOURNAL_MAGIC) + journal_header_record([] {
         JournalHeader h = sample_header();
         h.code.code = FILE_CODE_CP949 + 1;
         return h;
       }()), 0},
      {"empty_snapshot", start + journal_snapshot_record({}, {1, 1}), 1},
      {"replace_past_the_end", start + snapshot + journal_replace_record(2, 2, {"x"}, {1, 1}), 2},
      {"replace_from_line_0", start + snapshot + journal_replace_record(0, 1, {"x"}, {1, 1}), 2},
      {"replace_that_leaves_no_line", start + snapshot + journal_replace_record(1, 2, {}, {1, 1}), 2},
      {"replace_at_the_end", start + snapshot + journal_replace_record(3, 0, {"c"}, {3, 1}), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(read_journal(c.bytes).records, c.records);
  }
}

TEST(JournalFormat, ALengthBeyondTheLimitIsNotBelieved) {
  std::string bytes = std::string(JOURNAL_MAGIC) + journal_header_record(sample_header());
  // Kept to show that reading stops exactly where the oversized frame begins.
  const std::string good = bytes;
  // A frame claiming more than any record can hold, followed by that much.
  const std::uint32_t length = JOURNAL_RECORD_LIMIT + 1;
  // The length goes in low byte first.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(length >> (8 * i)));
  bytes.append(4 + 16, '\0');
  const JournalContents c = read_journal(bytes);
  EXPECT_EQ(c.records, 1u);
  EXPECT_EQ(c.good_bytes, good.size());
}

// The standard check value for CRC-32; another polynomial, starting value or bit order would give
// a different number.
TEST(JournalFormat, CrcOfTheCheckString) {
  const std::string check = "123456789";
  EXPECT_EQ(crc32_of(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())), 0xCBF43926u);
}

}  // namespace
}  // namespace bom::test
