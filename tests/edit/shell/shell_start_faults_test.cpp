// The File menu's shell and the Run menu's commands when the command
// interpreter cannot start (missing, a directory, not executable, not a
// program): the user is told, the document is as it was, and a command run
// afterwards with a working interpreter works.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "../pc/temp_dir.h"
#include "config/settings.h"
#include "edit/editor/editor.h"
#include "edit/shell/dos_shell.h"
#include "edit/shell/user_commands.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

constexpr std::uint16_t K_ENTER = 0x1C0D;

// COMSPEC for one test.
class Comspec {
 public:
  explicit Comspec(const std::string& value) {
    if (const char* old = std::getenv("COMSPEC")) old_ = old, had_ = true;
    setenv("COMSPEC", value.c_str(), 1);
  }
  ~Comspec() {
    if (had_) setenv("COMSPEC", old_.c_str(), 1);
    else unsetenv("COMSPEC");
  }

 private:
  std::string old_;
  bool had_ = false;
};

class ShellStartFaults : public EditTest {};

TEST_F(ShellStartFaults, AnInterpreterThatCannotStartIsReportedAndNothingChanges) {
  TempDir dir;
  dir.write("plain", "not a program");
  chmod((dir / "plain").c_str(), 0644);
  dir.write("garbage", std::string("\x7f" "ELF garbage", 12));
  chmod((dir / "garbage").c_str(), 0755);
  struct Case {
    const char* why;
    std::string interpreter;
  };
  const Case cases[] = {
      {"missing", dir / "no-such-shell"},
      {"a directory", dir.path()},
      {"not executable", dir / "plain"},
      {"not a program", dir / "garbage"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    for (bool run_menu : {false, true}) {
      const std::string at = std::string(c.why) + (run_menu ? ", Run menu" : ", File menu shell");
      doc({"first line", "second line"});
      ed.text.doc.modified = 0;
      ed.settings().save_before_shell = 0;
      set_text(ed.settings().user_commands[0], "echo hello");
      mem->reset();
      for (int i = 0; i < 3; ++i) mem->queue_key(K_ENTER, 0);
      {
        Comspec comspec(c.interpreter);
        if (run_menu) run_user_command(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, 0);
        else
          EXPECT_EQ(dos_shell(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer), 0)
              << at;
      }
      EXPECT_EQ(mem->pending_keys(), 2u) << at << ": the failure was not shown (or waited for more)";
      EXPECT_EQ(text(), (std::vector<std::string>{"first line", "second line"})) << at;
      EXPECT_EQ(ed.text.doc.modified, 0) << at;
      ++tried;
    }
  }
  // Then a working interpreter runs the command.
  mem->reset();
  for (int i = 0; i < 3; ++i) mem->queue_key(K_ENTER, 0);
  set_text(ed.settings().user_commands[0], "echo ran > '" + (dir / "ran") + "'");
  {
    Comspec comspec("/bin/sh");
    run_user_command(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, 0);
  }
  EXPECT_EQ(dir.read("ran"), "ran\n");
  EXPECT_EQ(text(), (std::vector<std::string>{"first line", "second line"}));
  std::printf("shell start: %d fault points\n", tried);
}

}  // namespace
}  // namespace bom::test
