#pragma once
// One run of a program: its wall and CPU time and its peak memory (max RSS).
#include <map>
#include <string>
#include <vector>

namespace bom::bench {

struct ProgramRun {
  bool ok = false;          // started and ended with status 0
  double milliseconds = 0;  // from the spawn to the end of the wait
  double cpu_milliseconds = 0;  // user and system time
  long max_rss_kib = 0;
};

// Runs argv[0] (looked up on PATH) through bench_startup_launch, with the
// environment of this process plus `env`, stdin and stdout on /dev/null.
ProgramRun run_program(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});

// True when NAME is an executable on PATH.
bool on_path(const std::string& name);

}  // namespace bom::bench
