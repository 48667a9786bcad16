/*
 * Runs a host call until it succeeds, fails with a plain error, or the hook declines Retry; an
 * injected failure takes the call's place for that round, so the call is skipped.
 */
#include "pc/dos_critical.h"

namespace bom {

DosError run_host_call(InterruptHooks& hooks, FaultInjector& faults, const HostCall& what,
                       const std::function<int()>& call) {
  for (;;) {
    std::optional<int> injected = faults.take_failure(what.fault, what.drive);
    int host_errno = injected ? *injected : call();
    if (host_errno == 0) return DosError::kNone;
    CriticalCode code;
    if (!critical_code_of_errno(host_errno, what.operation, code)) return dos_error_of_errno(host_errno);
    if (hooks.raise_critical_error(code) != CriticalAnswer::kRetry) return error_of_failed_critical(code);
  }
}

}  // namespace bom
