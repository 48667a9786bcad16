#include "pc/interrupt_hooks.h"

#include <utility>

namespace bom {

BreakHook InterruptHooks::install_break(BreakHook hook) { return std::exchange(break_, std::move(hook)); }

CriticalErrorHook InterruptHooks::install_critical_error(CriticalErrorHook hook) {
  return std::exchange(critical_error_, std::move(hook));
}

VideoHook InterruptHooks::install_video(VideoHook hook) { return std::exchange(video_, std::move(hook)); }

void InterruptHooks::raise_break() {
  if (break_) break_();
}

CriticalAnswer InterruptHooks::raise_critical_error(CriticalCode code) {
  // Without a handler of the program's own the call fails: there is no
  // console to ask "Abort, Retry, Fail?" on.
  if (!critical_error_) return CriticalAnswer::kFail;
  return critical_error_(code);
}

void InterruptHooks::raise_video(VideoCall& call) {
  if (video_) video_(call);
}

}  // namespace bom
