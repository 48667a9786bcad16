#pragma once
// The installed editor as a user of one installation meets it: the tree a
// setup test installed once (cmake --install into a DESTDIR, or the Debian
// package unpacked), run with HOME and the XDG directories in a home of the
// test's own, so that nothing of the machine's user is read or written.
#include <map>
#include <string>
#include <vector>

#include "frame/child_process.h"
#include "pc/temp_dir.h"

namespace bom::test {

// Every file under dir with its size and modification time, one per line:
// equal before and after a run when nothing was written there.
std::string tree_listing(const std::string& dir);

class InstalledRun {
 public:
  // root holds usr/bin/bom and the rest of the installation.
  explicit InstalledRun(std::string root);

  const TempDir& home() const { return home_; }
  std::string bin(const std::string& program) const { return root_ + "/usr/bin/" + program; }
  const std::string& root() const { return root_; }
  // Where the settings and rescue files are meant to go.
  std::string config_dir() const { return home_ / ".config/bom"; }
  std::string state_dir() const { return home_ / ".local/state/bom"; }

  // A program of the installation with the test's home as HOME, the XDG
  // variables empty (so the defaults under HOME hold) and no display.
  Launch launch(const std::string& program, const std::vector<std::string>& args = {}) const;
  // The editor on the mem driver with a key script; the screen's text at
  // the end is in screen_text() afterwards.
  Launch editor_with_script(const std::string& script, const std::vector<std::string>& args = {}) const;
  std::string screen_text() const { return home_.read("screen.txt"); }

  // `bom DOCUMENT` typed in a terminal (a pseudo-terminal, no display) by a
  // user who never ran it: waits until the document's line `shown` is on
  // the screen, ends the editor with Alt+X and returns all it wrote.
  // *status gets the exit status (-1 when it did not exit).
  std::string first_start_on_terminal(const std::string& document, const std::string& shown, int* status) const;

 private:
  std::string root_;
  TempDir home_;
};

inline constexpr const char* QUIT_KEYS = "key 0x011B\nkey 0x2D00\n";  // Esc, Alt+X

}  // namespace bom::test
