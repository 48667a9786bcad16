// File names in Hangul (and the symbols and Hanja of the character tables)
// as a Linux user names files: UTF-8 on the host, Johab inside the editor.
#include <gtest/gtest.h>

#include <filesystem>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"
#include "pc/pc.h"
#include "pc/temp_dir.h"
#include "screen/name_characters.h"

namespace bom::test {
namespace {

std::vector<std::string> host_entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HangulNamesTest, AUtf8DocumentNamedOnTheCommandLineLoadsAndSavesInPlace) {
  EditorRun run;
  run.docs().write("편지.txt", "Dear\r\n\x1a");
  type_latin(run, "My ");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  std::string doc_name;
  const int status = run.run({"편지.txt"}, [&](Editor& ed) { doc_name = ed.text.doc.doc_name.data(); });
  EXPECT_EQ(status, 0);
  // The editor holds the name in Johab, the host file keeps its UTF-8 name.
  EXPECT_NE(doc_name.find(std::string("편지.txt"_j.view())), std::string::npos) << doc_name;
  EXPECT_EQ(run.docs().read("편지.txt"), "My Dear\r\n\x1a");
  const std::vector<std::string> entries = host_entries(run.docs().path());
  std::string listing;
  for (const std::string& n : entries) listing += "[" + n + "]";
  // The backup and the document, both spelled in UTF-8; nothing in Johab bytes.
  EXPECT_EQ(listing, "[편지.BAK][편지.txt]");
}

TEST(HangulNamesTest, SymbolsAndHanjaConvertThroughTheCharacterTables) {
  HostNameCoding coding;
  coding.set_characters(ks_name_characters());
  for (const std::string utf8 : {"※메모.txt", "漢字.txt", "①②.txt", "Ⅳ장.txt"}) {
    SCOPED_TRACE(utf8);
    const auto johab = coding.johab_of(utf8);
    ASSERT_TRUE(johab.has_value());
    EXPECT_NE(*johab, utf8);
    EXPECT_EQ(coding.utf8_of(*johab), std::optional<std::string>(utf8));
  }
  // Characters outside the tables keep the name's bytes.
  EXPECT_EQ(coding.johab_of("\xF0\x9F\x98\x80.txt"), std::nullopt);
  EXPECT_EQ(coding.dos_name("\xC3\xA9.txt"), "\xC3\xA9.txt");
}

TEST(HangulNamesTest, TheStartDirectoryIsRespelledWhenTheTablesArrive) {
  TempDir drive;
  drive.make_dir("漢字/문서");
  PcSettings settings;
  settings.heap_bytes = 64 * 1024;
  settings.drives[2] = drive.path();
  settings.start_directory = drive / "漢字/문서";
  Pc pc(settings);
  pc.paths().set_name_characters(ks_name_characters());
  const auto current = pc.paths().current_directory('C');
  ASSERT_TRUE(current.ok());
  EXPECT_EQ(pc.paths().names().utf8_of(current.value), std::optional<std::string>("漢字\\문서"));
  auto here = pc.paths().resolve(".");
  ASSERT_TRUE(here.ok());
  EXPECT_EQ(here.value.host_path, drive / "漢字/문서");
}

}  // namespace
}  // namespace bom::test
