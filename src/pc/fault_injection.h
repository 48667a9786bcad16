#pragma once
// Faults the file services meet on purpose, so the editor's save and load
// paths can be tried against a full disk and failing devices.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace bom {

enum class FaultOperation { kOpen, kCreate, kRead, kWrite, kSeek, kClose, kDelete, kRename, kFind };

class FaultInjector {
 public:
  // The next `count` operations of that kind fail with the host errno (EIO, a
  // device fault; EROFS, write protection; ENOSPC ...), on the drive given or
  // on every drive when drive is 0. The operation is not carried out; a Retry
  // from the critical-error handler counts as the next operation.
  void fail_next(FaultOperation operation, int host_errno, int count = 1, char drive = 0);
  // Lets `pass` operations of that kind through, then fails the next
  // `count`: with the counts below, a test fails each step of a path in turn.
  void fail_after(FaultOperation operation, int host_errno, int pass, int count = 1, char drive = 0);

  // Writes on the drive find the disk full once `bytes` more bytes are written.
  void set_free_space(char drive, std::uint64_t bytes);
  void clear_free_space(char drive);

  void clear();

  // How many operations of the kind the file services tried (a Retry is
  // one more), and the bytes of new space writes took, since the last
  // reset_counts().
  int count(FaultOperation operation) const { return counts_[static_cast<std::size_t>(operation)]; }
  std::uint64_t bytes_written() const { return bytes_written_; }
  void reset_counts();

  // Called at named moments of the file services and of a save ("write"
  // after each write, "read" after each read of a file read as text; the
  // steps of a careful save), so that a test can stop
  // the process exactly between two steps. No hook: nothing happens.
  void set_checkpoint_hook(std::function<void(std::string_view step)> hook) { checkpoint_hook_ = std::move(hook); }
  void checkpoint(std::string_view step) const {
    if (checkpoint_hook_) checkpoint_hook_(step);
  }

  // Used by the file services: the errno of a fault due now, if any.
  std::optional<int> take_failure(FaultOperation operation, char drive);
  // How many of n bytes still fit on the drive.
  std::size_t space_for(char drive, std::size_t n) const;
  void use_space(char drive, std::size_t n);

 private:
  struct Rule {
    FaultOperation operation;
    int host_errno;
    int remaining;
    char drive;
    int pass = 0;  // operations still let through before this rule applies
  };
  static int index_of(char drive);
  std::vector<Rule> rules_;
  std::array<std::optional<std::uint64_t>, 26> free_space_;
  std::function<void(std::string_view)> checkpoint_hook_;
  std::array<int, 9> counts_{};
  std::uint64_t bytes_written_ = 0;
};

}  // namespace bom
