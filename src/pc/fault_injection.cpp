/*
 * Keeps a list of failure rules, a free-space budget per drive and running counters. take_failure
 * counts an operation and consults the rules; space_for and use_space work as a pair around a
 * write, one telling how much fits and the other charging it.
 */
#include "pc/fault_injection.h"

#include <algorithm>

#include "pc/drive_map.h"

namespace bom {

int FaultInjector::index_of(char drive) {
  char upper = drive_letter(drive);
  return upper ? upper - 'A' : -1;
}

void FaultInjector::fail_next(FaultOperation operation, int host_errno, int count, char drive) {
  if (count > 0) rules_.push_back({operation, host_errno, count, drive_letter(drive)});
}

void FaultInjector::fail_after(FaultOperation operation, int host_errno, int pass, int count, char drive) {
  if (count > 0) rules_.push_back({operation, host_errno, count, drive_letter(drive), pass < 0 ? 0 : pass});
}

void FaultInjector::reset_counts() {
  counts_.fill(0);
  bytes_written_ = 0;
}

void FaultInjector::set_free_space(char drive, std::uint64_t bytes) {
  int index = index_of(drive);
  if (index >= 0) free_space_[index] = bytes;
}

void FaultInjector::clear_free_space(char drive) {
  int index = index_of(drive);
  if (index >= 0) free_space_[index].reset();
}

void FaultInjector::clear() {
  rules_.clear();
  free_space_.fill(std::nullopt);
}

// Counts the attempt whether or not it fails, then takes the first matching rule in the order they
// were added. A rule still letting operations pass uses up one and the search goes on, so a later
// rule can fail the same operation. On its own, a rule with pass 2 and count 1 fails the third.
std::optional<int> FaultInjector::take_failure(FaultOperation operation, char drive) {
  char upper = drive_letter(drive);
  ++counts_[static_cast<std::size_t>(operation)];
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (it->operation != operation || (it->drive && it->drive != upper)) continue;
    if (it->pass > 0) {
      --it->pass;
      continue;
    }
    int host_errno = it->host_errno;
    if (--it->remaining == 0) rules_.erase(it);
    return host_errno;
  }
  return std::nullopt;
}

std::size_t FaultInjector::space_for(char drive, std::size_t n) const {
  int index = index_of(drive);
  if (index < 0 || !free_space_[index]) return n;
  return static_cast<std::size_t>(std::min<std::uint64_t>(n, *free_space_[index]));
}

// Stops at zero, since the unsigned budget would otherwise wrap to a huge one.
void FaultInjector::use_space(char drive, std::size_t n) {
  bytes_written_ += n;
  int index = index_of(drive);
  if (index < 0 || !free_space_[index]) return;
  *free_space_[index] -= std::min<std::uint64_t>(n, *free_space_[index]);
}

}  // namespace bom
