/*
 * Checks DOS wildcard matching and the test for 8.3 names, both as plain functions on strings
 * without a virtual PC. Matching runs from one table of pattern, name and expected answer, so a
 * new rule is covered by adding a row.
 */
#include <gtest/gtest.h>

#include "pc/dos_wildcard.h"

namespace bom {
namespace {

TEST(DosWildcard, MatchesAsDosDid) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Short names compare as fields padded with blanks. The ? in LETTER? meets a blank in LETTER and
  // the 1 in LETTER1, but LETTER12 has a 2 left over where the pattern has only padding. Longer
  // names split at their last dot: archive.tar.gz has the stem archive.tar, so ARCHIVE.* misses it
  // and ARCHIVE.TAR.* finds it.
  const Case cases[] = {
      {"*.*", "LETTER.TXT", true},
      {"*.*", "MAKEFILE", true},
      {"*.TXT", "letter.txt", true},
      {"*.TXT", "LETTER.DOC", false},
      {"*", "MAKEFILE", true},
      {"*", "LETTER.TXT", false},  // no extension in the pattern: only names without one
      {"*.", "MAKEFILE", true},
      {"*.", "A.B", false},
      {"LETTER.*", "LETTER", true},
      {"LET*.TXT", "LETTER.TXT", true},
      {"LET*X.TXT", "LETTER.TXT", true},  // what follows * in a field is not looked at
      {"LETTER?.TXT", "LETTER.TXT", true},  // ? also matches the blank padding
      {"LETTER?.TXT", "LETTER1.TXT", true},
      {"LETTER?.TXT", "LETTER12.TXT", false},
      {"L?TTER.TXT", "LETTER.TXT", true},
      {"L?TTER.TXT", "LTTER.TXT", false},
      {"LETTER.TX?", "LETTER.TX", true},
      {"LETTER.TXT", "LETTER.TXT", true},
      {"LETTER.TXT", "LETTERS.TXT", false},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*.TXT", "..", false},
      // Longer host names, matched part by part.
      {"*.TXT", "meeting notes.txt", true},
      {"*.TXT", "archive.tar.txt", true},
      {"*.GZ", "archive.tar.gz", true},
      {"ARCHIVE.*", "archive.tar.gz", false},
      {"ARCHIVE.TAR.*", "archive.tar.gz", true},
      {"*NOTES.TXT", "meeting notes.txt", true},
      {"MEETING*", "meeting notes", true},
      {"*.HTML", "index.html", true},
      {"*.HTM", "index.html", false},
      {"INDEX.HTM?", "index.html", true},
      {"LONGFILENAME.TXT", "longfilename.txt", true},
      {"LONGFILENAME.TXT", "LONGFILE.TXT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_name_matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(DosWildcard, ShortNames) {
  EXPECT_TRUE(is_short_dos_name("LETTER.TXT"));
  EXPECT_TRUE(is_short_dos_name("MAKEFILE"));
  // Each refusal breaks one rule: a stem over eight characters, an extension over three, a second
  // dot, nothing before the dot, a blank inside.
  EXPECT_FALSE(is_short_dos_name("LONGFILENAME"));
  EXPECT_FALSE(is_short_dos_name("A.HTML"));
  EXPECT_FALSE(is_short_dos_name("A.B.C"));
  EXPECT_FALSE(is_short_dos_name(".bashrc"));
  EXPECT_FALSE(is_short_dos_name("MY FILE"));
}

}  // namespace
}  // namespace bom
