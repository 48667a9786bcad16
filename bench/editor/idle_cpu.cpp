#include "idle_cpu.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/program_dir.h"

namespace bom::bench {

namespace {

// utime + stime of a process, in clock ticks; -1 when it cannot be read.
long long cpu_ticks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces: the fields start after its ')'.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int k = 3; fields >> field; ++k) {
    if (k == 14) utime = std::stoll(field);
    if (k == 15) {
      stime = std::stoll(field);
      return utime + stime;
    }
  }
  return -1;
}

}  // namespace

IdleCpu measure_idle_cpu(double seconds) {
  IdleCpu idle;
  test::ProgramDir dir("term");
  if (!dir.ok()) return idle;
  test::Launch launch = dir.launch();
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  test::ChildProcess bom(launch);
  if (!bom.started() || !bom.output_shows("\033[?1049h", 5000)) return idle;
  bom.type("\033");  // past the title, into the document
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long long before = cpu_ticks(bom.pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const long long after = cpu_ticks(bom.pid());
  idle.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (before < 0 || after < 0) return idle;
  idle.cpu_milliseconds = static_cast<double>(after - before) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  idle.ok = bom.running_after(0);
  bom.type("\033x");  // Alt+X: nothing was changed, so it ends
  bom.wait(3000);
  return idle;
}

}  // namespace bom::bench
