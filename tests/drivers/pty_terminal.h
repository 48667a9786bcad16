#pragma once
// Puts a pseudo-terminal of 80x30 cells on standard input and output for as
// long as it lives, and reads away what is written to it, so that a terminal
// driver can run inside a test. The previous standard input and output come
// back when it ends.

#include <atomic>
#include <string>
#include <thread>

namespace bom::test {

class PtyTerminal {
 public:
  PtyTerminal();
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  bool ok() const { return master_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  int saved_in_ = -1;
  int saved_out_ = -1;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::string error_;
};

}  // namespace bom::test
