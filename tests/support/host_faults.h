#pragma once
// Faults at the host's own file calls, for the files the editor and the
// setup program write without the virtual PC (bom.cnf, bom.pik, rescue files
// in the program directory). The test binary is linked with --wrap for
// each call, so the calls of the code under test come here first; while
// armed they are counted, and the one chosen fails.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bom::test {

enum class HostCall { kOpen, kCreate, kWrite, kFlush, kClose, kRename, kDelete };
inline constexpr int HOST_CALL_KINDS = 7;

const char* host_call_name(HostCall call);

// Counting and faults last while an object lives; one at a time.
class HostFaults {
 public:
  HostFaults();
  ~HostFaults();
  HostFaults(const HostFaults&) = delete;
  HostFaults& operator=(const HostFaults&) = delete;

  // Lets `pass` calls of the kind through, then fails the next with host_errno.
  void fail_after(HostCall call, int pass, int host_errno);
  // Writes find the disk full once `bytes` more bytes are written: a write
  // is cut short, the next one fails with ENOSPC.
  void set_free_space(std::uint64_t bytes);
  // Room on the disk again (the user made some).
  void clear_free_space();

  int count(HostCall call) const;
  // The bytes written by the end of each write.
  const std::vector<std::uint64_t>& write_ends() const;
};

// One fault point of a sweep, or the clean run that counts the calls.
struct HostFaultPlan {
  std::string at;  // what is tried, for messages
  std::optional<HostCall> call;
  int pass = 0;
  int host_errno = 0;
  std::optional<std::uint64_t> free_space;
  // Set for the clean run: where the counts go.
  std::array<int, HOST_CALL_KINDS>* counts = nullptr;
  std::vector<std::uint64_t>* write_ends = nullptr;

  bool clean() const { return counts != nullptr; }
  // Right before the call under test, on a HostFaults made for it.
  void apply(HostFaults& faults) const;
  // Right after it, before the HostFaults goes.
  void record(const HostFaults& faults) const;
};

// Runs the attempt once clean, then once for each call of each kind failing
// (EIO, then EACCES, or ENOSPC for writes) and a disk full at each write,
// and mid-write. The attempt arranges, runs the call with a HostFaults the
// plan was applied to, and checks. The number of fault points tried.
int sweep_host_faults(const std::function<void(const HostFaultPlan&)>& attempt);

}  // namespace bom::test
