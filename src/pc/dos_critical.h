#pragma once
// Running one host call the way DOS ran a disk operation: an injected fault
// or a host error that DOS raised as a critical error goes to the INT 24h
// hook, which answers Retry (the call runs again) or Fail (the call returns
// 19 + the critical-error code).
#include <functional>

#include "pc/dos_errors.h"
#include "pc/fault_injection.h"
#include "pc/interrupt_hooks.h"

namespace bom {

struct HostCall {
  FaultOperation fault;     // which injected faults apply
  HostOperation operation;  // a device fault on a read is a read fault, ...
  char drive;
};

// call returns 0 on success or a host errno. Returns the DOS error, kNone on success.
DosError run_host_call(InterruptHooks& hooks, FaultInjector& faults, const HostCall& what,
                       const std::function<int()>& call);

}  // namespace bom
