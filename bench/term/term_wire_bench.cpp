// The editor on the term driver beside vim, each in an 80x25 pseudo-terminal
// on the same document, measured in one run:
//   - the bytes sent for each PageDown of a real Korean text (the Debian FAQ
//     in Korean, package debian-faq-ko, its lines cut to 78 columns so that
//     neither program wraps or scrolls sideways), with the cursor moves
//     (CSI H, C, D and CR LF) among them;
//   - letters typed one at a time: the bytes each costs, and how long after
//     the first byte of the answer its last byte (the cursor in its place)
//     came;
//   - a few seconds of idling after the screen has settled: the bytes
//     written, the wake-ups (context switches) per second and the CPU time.
// vim runs as `vim -u NONE -N FILE`. Figures are printed, never asserted.
//
//   bench_term_wire [pagedowns] [idle seconds]     (default 8 and 3)
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 80, kRows = 25;
constexpr int kDocumentColumns = 78;

std::string gunzip(const char* path) {
  std::string out;
  gzFile in = gzopen(path, "rb");
  if (!in) return out;
  char buffer[65536];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
  gzclose(in);
  return out;
}

// Display columns of a UTF-8 character starting with byte b: two for the
// three-byte characters of this text (Hangul), one otherwise.
int columns_of_lead(unsigned char b) { return b >= 0xE0 ? 2 : 1; }
int bytes_of_lead(unsigned char b) { return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }

// The FAQ with tabs expanded, every line cut to kDocumentColumns.
std::string document_text(const std::string& faq) {
  std::string out, line;
  auto finish = [&] {
    std::string cut;
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
      const unsigned char b = static_cast<unsigned char>(line[i]);
      const int width = columns_of_lead(b), length = bytes_of_lead(b);
      if (column + width > kDocumentColumns) break;
      cut.append(line, i, static_cast<std::size_t>(length));
      column += width;
      i += static_cast<std::size_t>(length);
    }
    out += cut + "\n";
    line.clear();
  };
  for (char c : faq) {
    if (c == '\n') finish();
    else if (c == '\t') line.append(8 - line.size() % 8, ' ');
    else if (c != '\r' && c != '\f') line += c;
  }
  if (!line.empty()) finish();
  return out;
}

struct Program {
  pid_t pid = -1;
  int master = -1;
};

Program start(const std::vector<std::string>& argv, const fs::path& dir) {
  Program p;
  struct winsize ws {};
  ws.ws_col = kColumns;
  ws.ws_row = kRows;
  p.pid = forkpty(&p.master, nullptr, nullptr, &ws);
  if (p.pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("TMUX");
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (p.master >= 0) fcntl(p.master, F_SETFL, fcntl(p.master, F_GETFL) | O_NONBLOCK);
  return p;
}

void stop(Program& p) {
  if (p.pid > 0) {
    kill(p.pid, SIGKILL);
    waitpid(p.pid, nullptr, 0);
  }
  if (p.master >= 0) close(p.master);
  p = {};
}

using Clock = std::chrono::steady_clock;

// Reads what the program writes until it has been quiet for quiet_ms (or
// limit_ms pass); answers a cursor position request so that neither waits.
std::string read_until_quiet(const Program& p, int quiet_ms, int limit_ms = 3000, double* spread_ms = nullptr) {
  std::string got;
  Clock::time_point first{}, last{};
  const auto end = Clock::now() + std::chrono::milliseconds(limit_ms);
  while (Clock::now() < end) {
    struct pollfd fd {p.master, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (poll(&fd, 1, static_cast<int>(std::min<long long>(quiet_ms, std::max<long long>(left, 0)))) <= 0) break;
    char buffer[65536];
    const ssize_t n = read(p.master, buffer, sizeof buffer);
    if (n <= 0) break;
    const std::string chunk(buffer, static_cast<std::size_t>(n));
    if (chunk.find("\x1b[6n") != std::string::npos) {
      [[maybe_unused]] ssize_t w = write(p.master, "\x1b[2;2R", 6);
    }
    if (got.empty()) first = Clock::now();
    last = Clock::now();
    got += chunk;
  }
  if (spread_ms) *spread_ms = got.empty() ? 0 : std::chrono::duration<double, std::milli>(last - first).count();
  return got;
}

// The cursor moves (CSI [row[;col]] H, CSI [n] C or D, CR LF) in a stretch
// of output.
int cursor_moves(const std::string& s) {
  int moves = 0;
  for (std::size_t i = 0; (i = s.find("\x1b[", i)) != std::string::npos; i += 2) {
    std::size_t j = i + 2;
    while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == ';')) ++j;
    if (j < s.size() && (s[j] == 'H' || s[j] == 'C' || s[j] == 'D')) ++moves;
  }
  for (std::size_t i = 0; (i = s.find("\r\n", i)) != std::string::npos; i += 2) ++moves;
  return moves;
}

struct ProcessTimes {
  double cpu_ms = 0;
  long switches = 0;
};

ProcessTimes times_of(pid_t pid) {
  ProcessTimes t;
  // The first field of schedstat: nanoseconds spent on a CPU.
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  if (schedstat >> ns) t.cpu_ms = ns / 1e6;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      t.switches += std::stol(line.substr(line.find(':') + 1));
  }
  return t;
}

struct Figures {
  bool ok = false;
  std::vector<std::size_t> page_bytes;
  std::vector<int> page_moves;
  std::vector<std::size_t> letter_bytes;
  std::vector<double> letter_spread_ms;
  std::size_t idle_bytes = 0;
  double idle_cpu_ms = 0;
  double idle_wakeups_per_s = 0;
  double idle_seconds = 0;
};

const char kPageDown[] = "\x1b[6~";

// start_typing and stop_typing: what puts the program into and out of typing
// (vim's insert mode), not measured.
Figures measure(const std::vector<std::string>& argv, const fs::path& dir, int pagedowns, int idle_seconds,
                const std::string& start_typing, const std::string& stop_typing) {
  Figures f;
  Program p = start(argv, dir);
  if (p.pid <= 0) return f;
  read_until_quiet(p, 700, 5000);
  for (int i = 0; i < pagedowns; ++i) {
    [[maybe_unused]] ssize_t pressed = write(p.master, kPageDown, sizeof kPageDown - 1);
    const std::string sent = read_until_quiet(p, 300);
    f.page_bytes.push_back(sent.size());
    f.page_moves.push_back(cursor_moves(sent));
  }
  [[maybe_unused]] ssize_t w = write(p.master, start_typing.data(), start_typing.size());
  read_until_quiet(p, 300);
  for (int i = 0; i < 20; ++i) {
    const char letter = static_cast<char>('a' + i);
    w = write(p.master, &letter, 1);
    double spread = 0;
    f.letter_bytes.push_back(read_until_quiet(p, 150, 3000, &spread).size());
    f.letter_spread_ms.push_back(spread);
  }
  w = write(p.master, stop_typing.data(), stop_typing.size());
  read_until_quiet(p, 500);
  const ProcessTimes before = times_of(p.pid);
  const auto start_time = Clock::now();
  const std::string idle = read_until_quiet(p, idle_seconds * 1000 + 1000, idle_seconds * 1000);
  const ProcessTimes after = times_of(p.pid);
  f.idle_seconds = std::chrono::duration<double>(Clock::now() - start_time).count();
  f.idle_bytes = idle.size();
  f.idle_cpu_ms = after.cpu_ms - before.cpu_ms;
  f.idle_wakeups_per_s = static_cast<double>(after.switches - before.switches) / f.idle_seconds;
  f.ok = !f.page_bytes.empty() && f.page_bytes.front() > 0;
  stop(p);
  return f;
}

double median(std::vector<std::size_t> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return static_cast<double>(v[v.size() / 2]);
}
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void print(const char* name, const Figures& f) {
  std::printf("  %-5s PageDown: median %6.0f bytes, %4.0f cursor moves (each:", name, median(f.page_bytes),
              median(f.page_moves));
  for (std::size_t b : f.page_bytes) std::printf(" %zu", b);
  std::printf(")\n");
  std::printf("  %-5s typed letter: median %4.0f bytes, its last byte %.2f ms after its first (worst %.2f)\n", name,
              median(f.letter_bytes), median(f.letter_spread_ms),
              f.letter_spread_ms.empty() ? 0 : *std::max_element(f.letter_spread_ms.begin(), f.letter_spread_ms.end()));
  std::printf("  %-5s idle %.1f s: %zu bytes, %.1f wake-ups/s, %.1f ms CPU\n", name, f.idle_seconds, f.idle_bytes,
              f.idle_wakeups_per_s, f.idle_cpu_ms);
}

bool on_path(const char* name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (access((dirs.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int pagedowns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
  const int idle_seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const fs::path built = BOM_PROG_DIR;
  for (const char* needed : {"bom", "riredoru", "term.drv", "bom.hlp", "HANGUL.FNT"}) {
    if (!fs::exists(built / needed)) {
      std::fprintf(stderr, "%s is missing from %s: build the project first\n", needed, built.c_str());
      return 1;
    }
  }
  const std::string faq = gunzip(BOM_KOREAN_FAQ);
  if (faq.empty()) {
    std::fprintf(stderr, "%s cannot be read (Debian package debian-faq-ko)\n", BOM_KOREAN_FAQ);
    return 1;
  }
  const fs::path work = fs::temp_directory_path() / ("bom_term_wire_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  const fs::path prog = work / "prog";
  fs::copy(built, prog, fs::copy_options::recursive);
  fs::remove(prog / "bom.pik");
  Program setup = start({(prog / "riredoru").string(), "--dir", prog.string(), "--driver", "term", "--force"}, work);
  read_until_quiet(setup, 2000);
  int status = 0;
  waitpid(setup.pid, &status, 0);
  close(setup.master);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the setup program failed\n");
    fs::remove_all(work);
    return 1;
  }
  const fs::path document = work / "FAQ.TXT";
  std::ofstream(document, std::ios::binary) << document_text(faq);

  const Figures bom = measure({(prog / "bom").string(), document.string()}, work, pagedowns, idle_seconds, "", "");
  const bool have_vim = on_path("vim");
  Figures vim;
  if (have_vim)
    vim = measure({"vim", "-u", "NONE", "-N", document.string()}, work, pagedowns, idle_seconds, "i", "\x1b");
  fs::remove_all(work);

  std::printf("The Korean Debian FAQ in an %dx%d pty, %d PageDowns from the top, then %d s idle\n\n", kColumns, kRows,
              pagedowns, idle_seconds);
  if (!bom.ok) std::printf("  bom did not draw its screen\n");
  print("bom", bom);
  if (!have_vim) {
    std::printf("  vim is not installed (Debian package vim): only bom's own figures are shown\n");
    return 0;
  }
  print("vim", vim);
  const double ratio = median(vim.page_bytes) > 0 ? median(bom.page_bytes) / median(vim.page_bytes) : 0;
  std::printf("\n  bytes per PageDown, bom/vim: %.2f  goal at most 1: %s\n", ratio, ratio <= 1.0 ? "met" : "NOT met");
  std::printf("  idle bytes, bom: %zu  goal 0: %s\n", bom.idle_bytes, bom.idle_bytes == 0 ? "met" : "NOT met");
  return 0;
}
