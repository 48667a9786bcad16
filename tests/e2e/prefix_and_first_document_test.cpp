// Key dispatch and the first document through the whole editor: the prefix
// keys' second keys that mark the document modified, the prefix shown while
// its second key is awaited, and a recent document that fails to load.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/editor_run.h"
#include "files/recent_list.h"
#include "pc/temp_dir.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_CTRL_O = 0x180F;
constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_CTRL_U = 0x1615;
constexpr int STATUS_ROW = 29;  // last_row of the 80x30 mem screen

// The screen as the mem driver wrote it when the queued keys ran out, with
// the editor still waiting for the next key.
std::string screen_when_keys_run_out(EditorRun& run) {
  TempDir where;
  const std::string path = where / "screen.txt";
  setenv("BOM_MEM_TEXT_DUMP", path.c_str(), 1);
  run.run({}, [](Editor&) { unsetenv("BOM_MEM_TEXT_DUMP"); });
  unsetenv("BOM_MEM_TEXT_DUMP");
  return where.read("screen.txt");
}

std::string row_of(const std::string& screen, int row) {
  std::size_t start = 0;
  for (int r = 0; r < row && start != std::string::npos; ++r) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  return screen.substr(start, screen.find('\n', start) - start);
}

TEST(PrefixAndFirstDocument, PrefixSecondKeysOfTextCommandsMarkTheDocumentModifiedFirst) {
  struct Case {
    const char* name;
    std::uint16_t prefix;
    std::uint16_t second;  // a key word, or 0 to type `letter`
    const char* letter;
    std::uint16_t modified;
  };
  // Each case ends with Esc, which also cancels what a command may ask.
  const Case cases[] = {
      {"^K C", KW_CTRL_K, 0, "C", 1},
      {"^K c", KW_CTRL_K, 0, "c", 1},
      {"^K ^U", KW_CTRL_K, KW_CTRL_U, nullptr, 1},
      {"^K z", KW_CTRL_K, 0, "z", 1},
      {"^K 3", KW_CTRL_K, 0, "3", 1},
      {"^Q a", KW_CTRL_Q, 0, "a", 1},
      {"^Q y", KW_CTRL_Q, 0, "y", 1},
      {"^K t", KW_CTRL_K, 0, "t", 0},
      {"^K b", KW_CTRL_K, 0, "b", 0},
      {"^Q d", KW_CTRL_Q, 0, "d", 0},
      {"^Q 1", KW_CTRL_Q, 0, "1", 0},
      {"^O l", KW_CTRL_O, 0, "l", 0},
  };
  for (const Case& c : cases) {
    EditorRun run;
    run.key(KW_ESC);  // past the title
    run.key(c.prefix);
    if (c.second != 0) run.key(c.second);
    else run.text(c.letter);
    run.key(KW_ESC);
    std::uint16_t modified = 99;
    run.key(KW_ALT_X);
    run.key(KW_N);  // answers the question when there is one
    run.run({}, [&](Editor& ed) { modified = ed.text.doc.modified; });
    EXPECT_EQ(modified, c.modified) << c.name;
  }
}

TEST(PrefixAndFirstDocument, ThePrefixShowsAtTheStatusRowUntilItsCommandEnds) {
  struct Case {
    std::uint16_t prefix;
    const char* text;
  };
  for (const Case& c : {Case{KW_CTRL_K, "^K"}, Case{KW_CTRL_Q, "^Q"}, Case{KW_CTRL_O, "^O"}}) {
    {
      EditorRun run;
      run.key(KW_ESC);
      run.key(c.prefix);
      const std::string screen = screen_when_keys_run_out(run);
      EXPECT_EQ(row_of(screen, STATUS_ROW).rfind(c.text, 0), 0u) << c.text << " waiting:\n" << screen;
    }
    {
      EditorRun run;
      run.key(KW_ESC);
      run.key(c.prefix);
      run.text("j");  // bound to nothing after any prefix
      const std::string screen = screen_when_keys_run_out(run);
      EXPECT_EQ(row_of(screen, STATUS_ROW).rfind("  ", 0), 0u) << c.text << " ended:\n" << screen;
    }
  }
}

TEST(PrefixAndFirstDocument, ARecentDocumentThatFailsToLoadAtStartIsNotFollowedByTheTitle) {
  EditorRun run;
  // A NUL byte makes the document unloadable; the recent list names it.
  run.docs().write("BAD.TXT", std::string("a\0b\r\n", 5));
  std::string dos_path = "C:" + run.docs().path() + "/BAD.TXT";
  for (char& ch : dos_path) {
    if (ch == '/') ch = '\\';
    else ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  std::string image(RECENT_IMAGE_BYTES, '\0');
  RecentEntry entry;
  entry.path = dos_path;
  write_recent_entry(reinterpret_cast<std::uint8_t*>(image.data()), 0, entry);
  {
    std::ofstream pik(run.prog_dir() + RECENT_LIST_FILE, std::ios::binary);
    pik << image;
  }
  run.key(KW_ESC);  // the message that the file cannot be loaded
  run.key(KW_ESC);  // and the one that a new document begins
  run.text("x");    // typed into the empty document, not taken by a title
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::string line;
  run.run({}, [&](Editor& ed) { line = std::string(ed.text.store.line_text(1)); });
  EXPECT_EQ(line, "x");
}

}  // namespace
}  // namespace bom::test
