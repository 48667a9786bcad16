#pragma once
// What a screen driver writes to stderr while it opens: kept aside, so that
// a reason it gives for refusing (a terminal too small, no display) can be
// printed after the banner, where the user sees it, instead of being wiped
// by the screen clear before the diagnostics.
#include <string>

namespace bom {

class StderrCapture {
 public:
  StderrCapture();  // from here on stderr goes to a temporary file
  ~StderrCapture();  // gives stderr back (what was kept is dropped)
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Gives stderr back and returns what was written meanwhile.
  std::string finish();

 private:
  int saved_fd_ = -1;
  int file_fd_ = -1;
};

}  // namespace bom
