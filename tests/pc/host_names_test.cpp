// Names across the virtual PC: Johab on the DOS side, UTF-8 on the host.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "pc/dos_wildcard.h"
#include "pc/host_names.h"
#include "pc_fixture.h"

namespace bom {
namespace {

using NamesTest = test::PcTest;

std::string j(std::string_view johab) { return std::string(johab); }

std::vector<std::string> found_names(Pc& pc, const std::string& pattern) {
  std::vector<std::string> names;
  SearchRecord record;
  for (DosStatus status = pc.find().find_first(pattern, ATTR_DIRECTORY, record); status.ok();
       status = pc.find().find_next(record))
    names.push_back(record.found.name);
  return names;
}

bool host_has(const test::TempDir& dir, const std::string& name) {
  return std::filesystem::exists(std::filesystem::path(dir.path()) / name);
}

TEST_F(NamesTest, AHangulDosNameIsAUtf8HostName) {
  // 가 and 나 have second bytes that look like 'a'.
  dos_write_file("C:\\" + j("가나.TXT"_j.view()), "hello");
  EXPECT_TRUE(host_has(dir, "가나.TXT"));
  EXPECT_FALSE(host_has(dir, j("가나.TXT"_j.view())));
  EXPECT_EQ(dos_read_file(j("가나.txt"_j.view())), "hello");
}

TEST_F(NamesTest, AUtf8HostFileOpensAndIsFoundByItsJohabName) {
  dir.write("편지.txt", "dear");
  dir.make_dir("문서");
  dir.write("문서/메모.txt", "memo");
  EXPECT_EQ(dos_read_file("C:\\" + j("편지.TXT"_j.view())), "dear");
  EXPECT_EQ(found_names(*pc, "*.TXT"), std::vector<std::string>{j("편지.txt"_j.view())});
  EXPECT_EQ(found_names(*pc, j("문*"_j.view())), std::vector<std::string>{j("문서"_j.view())});

  // The directory becomes current in its DOS spelling and takes relative names.
  ASSERT_TRUE(pc->paths().change_directory(j("문서"_j.view())).ok());
  EXPECT_EQ(pc->paths().current_directory('C').value, j("문서"_j.view()));
  EXPECT_EQ(dos_read_file(j("메모.TXT"_j.view())), "memo");
  dos_write_file(j("새.TXT"_j.view()), "new");
  EXPECT_TRUE(host_has(dir, "문서/새.TXT"));
}

TEST_F(NamesTest, HostNamesWithoutAJohabSpellingRoundTrip) {
  const std::vector<std::string> odd = {
      "\xC7\xD1.txt",          // EUC-KR bytes, not UTF-8
      "\xF0\x9F\x98\x80.txt",  // UTF-8, but no Johab code for the character
      "\xED\x8E\xB8\xFF.txt",  // Hangul, then a stray byte
  };
  for (const std::string& name : odd) {
    SCOPED_TRACE(name);
    test::TempDir fresh;
    PcSettings settings;
    settings.heap_bytes = 64 * 1024;
    settings.drives[2] = fresh.path();
    settings.start_directory = fresh.path();
    Pc machine(settings);
    fresh.write(name, "odd");
    const std::vector<std::string> names = found_names(machine, "C:\\*.*");
    ASSERT_EQ(names, std::vector<std::string>{name});  // its bytes as they are
    auto where = machine.paths().resolve(names[0]);
    ASSERT_TRUE(where.ok());
    EXPECT_TRUE(where.value.exists);
    EXPECT_EQ(where.value.host_path, fresh / name);
  }
}

TEST_F(NamesTest, CaseBlindLookupFoldsOnlySingleByteLetters) {
  dir.write("Letter.Txt", "ascii");
  dir.write("가.txt", "syllable");  // 가 is 0x88 0x61
  EXPECT_EQ(dos_read_file("LETTER.TXT"), "ascii");
  EXPECT_EQ(dos_read_file("letter.txt"), "ascii");
  EXPECT_EQ(dos_read_file(j("가.TXT"_j.view())), "syllable");
  // 0x88 0x41 is the jamo ㄱ: an upper-case 'a' in second place is another character.
  EXPECT_EQ(dos_read_file("\x88\x41.TXT"), "");
  EXPECT_FALSE(pc->paths().resolve("\x88\x41.TXT").value.exists);
}

TEST(NameCase, UpperCasingKeepsTwoByteCodes) {
  EXPECT_EQ(upper_ascii("a\x88\x61z.txt"), "A\x88\x61Z.TXT");
  EXPECT_EQ(upper_ascii(j("가나다.txt"_j.view())), j("가나다.TXT"_j.view()));
  EXPECT_EQ(upper_ascii("x\x88"), "X\x88");  // a lead byte at the end
  EXPECT_TRUE(equal_ignoring_case(j("가.txt"_j.view()), j("가.TXT"_j.view())));
  EXPECT_FALSE(equal_ignoring_case("\x88\x61", "\x88\x41"));
}

TEST(NameCase, PatternsFoldOnlySingleByteLetters) {
  // 가 is 0x88 0x61, ㄱ is 0x88 0x41: the same bytes but for the case of a letter.
  EXPECT_TRUE(dos_name_matches(j("가*.TXT"_j.view()), j("가나.txt"_j.view())));
  EXPECT_FALSE(dos_name_matches("\x88\x41*.*", j("가.txt"_j.view())));  // 8.3 fields
  EXPECT_FALSE(dos_name_matches("*\x88\x41.*", j("긴긴긴긴긴가.txt"_j.view())));  // a long name
  EXPECT_TRUE(dos_name_matches(j("*가.*"_j.view()), j("긴긴긴긴긴가.txt"_j.view())));
}

TEST(NameCoding, HangulConvertsBothWaysAndOtherCodesOnlyThroughTheTable) {
  HostNameCoding coding;
  EXPECT_EQ(coding.utf8_of(j("한글 ㄱㅏ.txt"_j.view())), std::optional<std::string>("한글 ㄱㅏ.txt"));
  EXPECT_EQ(coding.johab_of("한글 ㄱㅏ.txt"), std::optional<std::string>(j("한글 ㄱㅏ.txt"_j.view())));
  EXPECT_EQ(coding.utf8_of("\x88\x41"), std::optional<std::string>("ㄱ"));
  EXPECT_EQ(coding.utf8_of("\x84\x41"), std::nullopt);  // the fill code: no character
  EXPECT_EQ(coding.utf8_of("ab\x88"), std::nullopt);    // cut-off pair
  EXPECT_EQ(coding.johab_of("\xC0\xAF"), std::nullopt); // overlong '/'
  EXPECT_EQ(coding.johab_of("\xD9\xA1"), std::nullopt); // U+0661: no code without a table
  EXPECT_EQ(coding.host_name("\xD9\xA1"), "\xD9\xA1");  // kept as it is

  // A table entry counts only when it leads back to the same code.
  coding.set_characters({[](std::uint16_t code) -> char32_t { return code == 0xD9A2 ? U'\u3001' : 0; },
                         [](char32_t c) -> std::uint16_t { return c == U'\u3001' ? 0xD9A2 : 0; }});
  EXPECT_EQ(coding.utf8_of("\xD9\xA2"), std::optional<std::string>("\u3001"));
  EXPECT_EQ(coding.johab_of("\u3001"), std::optional<std::string>("\xD9\xA2"));
  coding.set_characters({[](std::uint16_t) -> char32_t { return U'\u3001'; },
                         [](char32_t c) -> std::uint16_t { return c == U'\u3001' ? 0xD9A2 : 0; }});
  EXPECT_EQ(coding.utf8_of("\xD9\xA3"), std::nullopt);
}

}  // namespace
}  // namespace bom
