// scratch
#include <gtest/gtest.h>

#include <iostream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

// Prints the screen after a Latin line and a second line of Hangul typed as gksrmf; nothing is
// asserted.
TEST(RevScreenScratch, Look) {
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "hello world");
  run.key(KW_ENTER);
  type_hangul(run, "gksrmf");
  std::string screen = screen_when_keys_run_out(run);
  std::cout << screen << std::endl;
}

}  // namespace
}  // namespace bom::test
