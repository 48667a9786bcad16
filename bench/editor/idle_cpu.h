#pragma once
// The CPU an editor uses while it waits for a key: the real program on the
// terminal driver in a pseudo-terminal, idle for a while, measured from
// /proc/<pid>/stat.

namespace bom::bench {

struct IdleCpu {
  double wall_seconds = 0;
  double cpu_milliseconds = 0;  // user + system time while idle
  bool ok = false;              // the editor came up and was measured
};

IdleCpu measure_idle_cpu(double seconds);

}  // namespace bom::bench
