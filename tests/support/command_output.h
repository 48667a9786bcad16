#pragma once
// A shell command run by a test for what it printed: a tool the test checks
// the editor's files with (dpkg-deb, pdftotext, pdfinfo).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace bom::test {

struct CommandOutput {
  std::string text;  // standard output and standard error, in order
  int status = -1;   // the exit status; -1 when it did not exit
};

inline CommandOutput run_command(const std::string& command) {
  CommandOutput out;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.text.append(chunk, n);
  const int raw = ::pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

}  // namespace bom::test
