/*
 * Starts a command through a launcher that does the measuring, and reads the launcher's one-line
 * report back over a pipe. The report is read to its end before the launcher is waited for, then
 * parsed into the result. A separate scan of PATH tells callers whether a program can be run at
 * all.
 */
#include "program_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace bom::bench {

ProgramRun run_program(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  std::vector<std::string> env_words;
  for (char** e = environ; *e; ++e) {
    const std::string word = *e;
    // An inherited variable that env also sets is left out, so each such name reaches the child
    // once, with the new value.
    if (!env.count(word.substr(0, word.find('=')))) env_words.push_back(word);
  }
  for (const auto& [name, value] : env) env_words.push_back(name + "=" + value);
  const std::string launcher = LAUNCHER;
  std::vector<char*> args{const_cast<char*>(launcher.c_str())}, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Taken only once env_words is complete: growing the vector could move the strings and leave
  // these pointers dangling.
  for (std::string& e : env_words) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  ProgramRun run;
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds a write end, the read loop below would never see end of file.
  close(out[1]);
  std::string report;
  char buffer[128];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(out[0]);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  int exit_status = -1;
  // Two statuses count: the launcher's own, and the program's in the report. "0 12.5 10.1 3400"
  // sets ok; "127 12.5 10.1 3400" fills the figures but leaves ok false.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      std::sscanf(report.c_str(), "%d %lf %lf %ld", &exit_status, &run.milliseconds, &run.cpu_milliseconds,
                  &run.max_rss_kib) == 4)
    run.ok = exit_status == 0;
  return run;
}

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace bom::bench
