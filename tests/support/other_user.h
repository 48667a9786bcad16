#pragma once
// Acting as another user on a shared machine: a sticky directory that
// everyone may write in, as /tmp is, and a forked child that takes another
// uid to plant names in it. Needs root (CI runs the tests as root). The
// tests do not rely on the kernel's fs.protected_symlinks: the program's own
// checks refuse the planted names whether it is on or off.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace bom::test {

inline constexpr uid_t OTHER_UID = 2002;

inline bool can_act_as_other_user() { return geteuid() == 0; }

// Runs planting as OTHER_UID in a child; true when it returned true.
inline bool as_other_user(const std::function<bool()>& planting) {
  const pid_t child = fork();
  if (child == 0) {
    if (setresgid(OTHER_UID, OTHER_UID, OTHER_UID) != 0 || setresuid(OTHER_UID, OTHER_UID, OTHER_UID) != 0) _exit(2);
    _exit(planting() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A directory below parent that everyone may write in, with the sticky bit;
// parent is opened for others to pass through.
inline std::string make_shared_sticky_dir(const std::string& parent) {
  chmod(parent.c_str(), 0755);
  const std::string dir = parent + "/shared";
  mkdir(dir.c_str(), 0777);
  chmod(dir.c_str(), 01777);
  return dir;
}

}  // namespace bom::test
