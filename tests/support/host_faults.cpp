/*
 * Stands between the code under test and the host's file calls, counting them and making a chosen
 * one fail. Each wrapper asks take() whether its call is due to fail, and otherwise passes it on
 * to the real function. A HostFaults object arms the single shared State and clears it again when
 * it goes. sweep_host_faults drives this from above: a clean run records the number of calls and
 * the size of the writes, and those records decide which faults the later runs try.
 */
#include "host_faults.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

extern "C" {
// With the linker's --wrap option, a call to open goes to __wrap_open, while __real_open names the
// original. These names must match exactly, hence the C linkage.
int __real_open(const char* path, int flags, ...);
int __real_mkstemp(char* name);
ssize_t __real_write(int fd, const void* buffer, size_t count);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
}

namespace bom::test {
namespace {

// The wrappers are plain C functions the linker puts in the calls' place,
// so what they share can only live here.
struct State {
  // While false, calls go straight through and are not counted, so file work outside a HostFaults
  // lifetime doesn't disturb the numbers.
  bool armed = false;
  std::array<int, HOST_CALL_KINDS> counts{};
  std::optional<HostCall> fail_call;
  int fail_pass = 0;
  int fail_errno = 0;
  std::optional<std::uint64_t> free_space;
  std::uint64_t written = 0;
  std::vector<std::uint64_t> write_ends;
};

State& state() {
  // Built on first use, so a wrapped call made during static initialization still finds a valid
  // state.
  static State s;
  return s;
}

// Counts the call; the errno it is to fail with, or 0.
int take(HostCall call) {
  State& s = state();
  if (!s.armed) return 0;
  ++s.counts[static_cast<int>(call)];
  // An empty fail_call compares unequal to every kind, so no fault is due.
  if (s.fail_call != call) return 0;
  // With fail_pass at 2, the first two calls of the kind lower it to 0 and pass, and the third
  // fails.
  if (s.fail_pass-- > 0) return 0;
  // A fault strikes once; later calls of the kind succeed, so cleanup and retries can be observed.
  s.fail_call.reset();
  return s.fail_errno;
}

}  // namespace

const char* host_call_name(HostCall call) {
  // Indexed by the enum value, so the order must follow HostCall.
  static const char* names[] = {"open", "create", "write", "flush", "close", "rename", "delete"};
  return names[static_cast<int>(call)];
}

HostFaults::HostFaults() {
  state() = State{};
  state().armed = true;
}
HostFaults::~HostFaults() { state() = State{}; }

void HostFaults::fail_after(HostCall call, int pass, int host_errno) {
  state().fail_call = call;
  state().fail_pass = pass;
  state().fail_errno = host_errno;
}
void HostFaults::set_free_space(std::uint64_t bytes) { state().free_space = bytes; }
void HostFaults::clear_free_space() { state().free_space.reset(); }
int HostFaults::count(HostCall call) const { return state().counts[static_cast<int>(call)]; }
const std::vector<std::uint64_t>& HostFaults::write_ends() const { return state().write_ends; }

void HostFaultPlan::apply(HostFaults& faults) const {
  if (call) faults.fail_after(*call, pass, host_errno);
  if (free_space) faults.set_free_space(*free_space);
}

void HostFaultPlan::record(const HostFaults& faults) const {
  // Both pointers are null in a fault run, so only the clean run records anything.
  if (counts)
    for (int i = 0; i < HOST_CALL_KINDS; ++i) (*counts)[i] = faults.count(static_cast<HostCall>(i));
  if (write_ends) *write_ends = faults.write_ends();
}

int sweep_host_faults(const std::function<void(const HostFaultPlan&)>& attempt) {
  std::array<int, HOST_CALL_KINDS> counts{};
  std::vector<std::uint64_t> write_ends;
  HostFaultPlan clean;
  clean.at = "clean run";
  clean.counts = &counts;
  clean.write_ends = &write_ends;
  attempt(clean);
  // A path whose writes are not seen here would pass without a fault tried.
  EXPECT_GT(counts[static_cast<int>(HostCall::kWrite)], 0) << "the clean run made no write through the host calls";
  int tried = 0;
  for (int kind = 0; kind < HOST_CALL_KINDS; ++kind) {
    const HostCall call = static_cast<HostCall>(kind);
    for (int k = 0; k < counts[kind]; ++k) {
      for (int host_errno : {EIO, call == HostCall::kWrite ? ENOSPC : EACCES}) {
        HostFaultPlan plan;
        plan.at = std::string(host_call_name(call)) + " " + std::to_string(k + 1) + " of " +
                  std::to_string(counts[kind]) + (host_errno == EIO ? " (EIO)" : host_errno == ENOSPC ? " (ENOSPC)" : " (EACCES)");
        plan.call = call;
        // k calls pass first, so the plan fails call k + 1, as its message says.
        plan.pass = k;
        plan.host_errno = host_errno;
        attempt(plan);
        ++tried;
      }
    }
  }
  std::uint64_t start = 0;
  // If the clean run's writes ended at 100 and 250, the limits tried are 0 and 50, then 100 and
  // 175. A limit of 100 lets the first write through and refuses the second; 175 cuts the second
  // to 75 bytes.
  for (std::size_t w = 0; w < write_ends.size(); ++w) {
    for (bool mid : {false, true}) {
      // Half of a one-byte write is 0, which would repeat the limit just tried.
      if (mid && write_ends[w] - start < 2) continue;
      HostFaultPlan plan;
      plan.at = "disk full at write " + std::to_string(w + 1) + " of " + std::to_string(write_ends.size()) +
                (mid ? " (mid-write)" : "");
      plan.free_space = mid ? start + (write_ends[w] - start) / 2 : start;
      attempt(plan);
      ++tried;
    }
    start = write_ends[w];
  }
  return tried;
}

}  // namespace bom::test

using bom::test::HostCall;
using bom::test::take;

extern "C" {

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument is passed only when a file may be created; reading it from other calls would
  // be undefined.
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (int e = take((flags & O_CREAT) != 0 ? HostCall::kCreate : HostCall::kOpen)) {
    errno = e;
    return -1;
  }
  return __real_open(path, flags, mode);
}

int __wrap_mkstemp(char* name) {
  if (int e = take(HostCall::kCreate)) {
    errno = e;
    return -1;
  }
  return __real_mkstemp(name);
}

ssize_t __wrap_write(int fd, const void* buffer, size_t count) {
  auto& s = bom::test::state();
  // The chosen fault comes before the disk space check, so a failing call writes nothing and uses
  // no space.
  if (int e = take(HostCall::kWrite)) {
    errno = e;
    return -1;
  }
  if (s.armed && s.free_space) {
    // A write of zero bytes still goes through on a full disk.
    if (*s.free_space == 0 && count > 0) {
      errno = ENOSPC;
      return -1;
    }
    // The caller sees a short write, not an error; ENOSPC comes with its next attempt to write
    // more.
    if (count > *s.free_space) count = static_cast<size_t>(*s.free_space);
  }
  const ssize_t put = __real_write(fd, buffer, count);
  // Counts what was really written, which may be less than asked for. Failed and empty writes add
  // no entry to write_ends.
  if (s.armed && put > 0) {
    s.written += static_cast<std::uint64_t>(put);
    s.write_ends.push_back(s.written);
    if (s.free_space) *s.free_space -= static_cast<std::uint64_t>(put);
  }
  return put;
}

int __wrap_fsync(int fd) {
  if (int e = take(HostCall::kFlush)) {
    errno = e;
    return -1;
  }
  return __real_fsync(fd);
}

int __wrap_close(int fd) {
  // The descriptor goes whatever close reports, as on Linux.
  const int result = __real_close(fd);
  // errno is set after the real close, which could otherwise overwrite it.
  if (int e = take(HostCall::kClose)) {
    errno = e;
    return -1;
  }
  return result;
}

int __wrap_rename(const char* from, const char* to) {
  // The real call is skipped on a fault, so both names stay as they were.
  if (int e = take(HostCall::kRename)) {
    errno = e;
    return -1;
  }
  return __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
  if (int e = take(HostCall::kDelete)) {
    errno = e;
    return -1;
  }
  return __real_unlink(path);
}

}  // extern "C"
