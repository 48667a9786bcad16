#pragma once
// The interrupt vectors the editor replaces: INT 1Bh (Ctrl-Break), INT 24h
// (critical error) and INT 10h (video, while a user command runs).
//
// A vector holds a callable; installing returns the one it replaces so the
// caller can put it back, as a DOS program saved and restored its vectors.
// An empty vector means the machine's own behaviour: Ctrl-Break is ignored,
// a critical error is answered Fail, video calls go nowhere.
#include <cstdint>
#include <functional>

#include "pc/dos_errors.h"

namespace bom {

// What the critical-error handler tells DOS to do with the failing call.
enum class CriticalAnswer : std::uint8_t {
  kRetry = 1,  // try the operation again
  kFail = 3,   // the call returns an error
};

using BreakHook = std::function<void()>;
using CriticalErrorHook = std::function<CriticalAnswer(CriticalCode code)>;

// One INT 10h call, the registers that matter to a teletype writer.
struct VideoCall {
  std::uint8_t ah = 0;  // the service: 0x0E teletype output, ...
  std::uint8_t al = 0;  // the character for teletype output
  std::uint8_t bh = 0;
  std::uint8_t bl = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
};
using VideoHook = std::function<void(VideoCall& call)>;

class InterruptHooks {
 public:
  BreakHook install_break(BreakHook hook);
  CriticalErrorHook install_critical_error(CriticalErrorHook hook);
  VideoHook install_video(VideoHook hook);

  const BreakHook& break_hook() const { return break_; }
  const CriticalErrorHook& critical_error_hook() const { return critical_error_; }
  const VideoHook& video_hook() const { return video_; }

  // Raising the interrupts.
  void raise_break();
  CriticalAnswer raise_critical_error(CriticalCode code);
  void raise_video(VideoCall& call);

 private:
  BreakHook break_;
  CriticalErrorHook critical_error_;
  VideoHook video_;
};

}  // namespace bom
