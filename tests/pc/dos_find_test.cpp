/*
 * Builds small directories on the host, searches them through the virtual PC's DosFind and
 * compares the outcome with exact names, record fields and error codes. The state of a search
 * travels in the caller's SearchRecord from find_first to each find_next. The name tests run whole
 * searches through one helper, so the order of the results is checked too.
 */
#include <sys/stat.h>
#include <utime.h>

#include <ctime>

#include <gtest/gtest.h>

#include "pc_fixture.h"

namespace bom {
namespace {

using DosFindTest = test::PcTest;

// A find_first that fails gives an empty list, the same as a pattern without a match. A caller
// that has to tell them apart passes end, which gets the error that stopped the loop.
std::vector<std::string> names_found(DosFind& find, const std::string& pattern, std::uint8_t attribute,
                                     DosError* end = nullptr) {
  std::vector<std::string> names;
  SearchRecord record;
  DosStatus status = find.find_first(pattern, attribute, record);
  while (status.ok()) {
    names.push_back(record.found.name);
    status = find.find_next(record);
  }
  if (end) *end = status.error;
  return names;
}

TEST_F(DosFindTest, WildcardsAndAttributes) {
  dir.make_dir("Docs/Sub");
  for (const char* name : {"LETTER.TXT", "letter.doc", "MEMO.TXT", "MAKEFILE", "meeting notes.txt", ".hidden.txt"})
    dir.write(std::string("Docs/") + name, "x");
  DosFind& find = pc->find();
  using Names = std::vector<std::string>;
  struct Case {
    const char* pattern;
    std::uint8_t attribute;
    Names names;
  };
  // The lists are in byte order, so capitals come before small letters and Sub stands ahead of
  // letter.doc. Attribute bits add entries to the ordinary files: *.TXT with ATTR_HIDDEN still
  // finds LETTER.TXT.
  const Case cases[] = {
      {"C:\\DOCS\\*.TXT", 0, {"LETTER.TXT", "MEMO.TXT", "meeting notes.txt"}},
      {"C:\\DOCS\\LETTER.*", 0, {"LETTER.TXT", "letter.doc"}},
      {"C:\\DOCS\\*.", 0, {"MAKEFILE"}},
      {"C:\\DOCS\\*.*", 0, {"LETTER.TXT", "MAKEFILE", "MEMO.TXT", "letter.doc", "meeting notes.txt"}},
      {"C:\\DOCS\\*.*", ATTR_DIRECTORY, {".", "..", "LETTER.TXT", "MAKEFILE", "MEMO.TXT", "Sub", "letter.doc",
                                         "meeting notes.txt"}},
      {"C:\\DOCS\\*.TXT", ATTR_HIDDEN, {".hidden.txt", "LETTER.TXT", "MEMO.TXT", "meeting notes.txt"}},
      {"C:/docs/m*.txt", 0, {"MEMO.TXT", "meeting notes.txt"}},
      {"C:\\DOCS\\SUB", ATTR_DIRECTORY, {"Sub"}},
      {"C:\\DOCS\\SUB", 0, {}},  // a directory only with the directory bit
  };
  for (const Case& c : cases) EXPECT_EQ(names_found(find, c.pattern, c.attribute), c.names) << c.pattern;
}

TEST_F(DosFindTest, RelativePatternsAndTheRoot) {
  dir.make_dir("Docs");
  dir.write("Docs/A.TXT", "x");
  dir.write("B.TXT", "x");
  DosFind& find = pc->find();
  // No "." or ".." at a drive's root.
  EXPECT_EQ(names_found(find, "*.*", ATTR_DIRECTORY), (std::vector<std::string>{"B.TXT", "Docs", "drive_d"}));
  ASSERT_TRUE(pc->paths().change_directory("DOCS").ok());
  EXPECT_EQ(names_found(find, "*.TXT", 0), std::vector<std::string>{"A.TXT"});
  // A drive letter without a backslash means that drive's current directory, so this finds A.TXT
  // in DOCS, not B.TXT in the root.
  EXPECT_EQ(names_found(find, "C:*.TXT", 0), std::vector<std::string>{"A.TXT"});
  EXPECT_EQ(names_found(find, "..\\*.TXT", 0), std::vector<std::string>{"B.TXT"});
}

TEST_F(DosFindTest, TheSearchRecord) {
  dir.write("SIZED.TXT", std::string(1500, 'x'));
  dir.make_dir("SUB");
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 15;
  when.tm_hour = 13;
  when.tm_min = 45;
  when.tm_sec = 31;
  // Lets mktime work out whether summer time applies, so the local clock time stays 13:45:31.
  when.tm_isdst = -1;
  utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime((dir / "SIZED.TXT").c_str(), &times), 0);
  SearchRecord record;
  ASSERT_TRUE(pc->find().find_first("SIZED.TXT", 0, record).ok());
  EXPECT_EQ(record.found.name, "SIZED.TXT");
  EXPECT_EQ(record.found.size, 1500u);
  EXPECT_EQ(record.found.attribute, ATTR_ARCHIVE);
  // The year counts from 1980: (44 << 9) | (3 << 5) | 15 is 22639.
  EXPECT_EQ(record.found.date, ((2024 - 1980) << 9) | (3 << 5) | 15);
  // Seconds are stored in units of two, so 31 becomes 15 and the odd second is lost.
  EXPECT_EQ(record.found.time, (13 << 11) | (45 << 5) | 15);
  ASSERT_TRUE(pc->find().find_first("SUB", ATTR_DIRECTORY, record).ok());
  EXPECT_EQ(record.found.attribute & ATTR_DIRECTORY, ATTR_DIRECTORY);
  EXPECT_EQ(record.found.size, 0u);
}

TEST_F(DosFindTest, Errors) {
  dir.write("A.TXT", "x");
  DosFind& find = pc->find();
  DosError end = DosError::kNone;
  EXPECT_EQ(names_found(find, "*.TXT", 0, &end).size(), 1u);
  EXPECT_EQ(end, DosError::kNoMoreFiles);
  SearchRecord record;
  EXPECT_EQ(find.find_first("*.DOC", 0, record).error, DosError::kNoMoreFiles);
  EXPECT_EQ(find.find_next(record).error, DosError::kNoMoreFiles);
  EXPECT_EQ(find.find_first("C:\\NODIR\\*.*", 0, record).error, DosError::kPathNotFound);
  EXPECT_EQ(find.find_first("Q:\\*.*", 0, record).error, DosError::kInvalidDrive);
}

}  // namespace
}  // namespace bom
