/*
 * Builds "file:line: condition (detail)" for a failed FUZZ_CHECK, then prints it and aborts under
 * libFuzzer, or throws CheckFailure in the replay build.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_target.h"

namespace bom::fuzz {

void check_failed(const char* condition, const std::string& detail, const char* file, int line) {
  std::string what = std::string(file) + ":" + std::to_string(line) + ": " + condition;
  if (!detail.empty()) what += " (" + detail + ")";
#ifdef BOM_LIBFUZZER
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
#else
  throw CheckFailure(what);
#endif
}

}  // namespace bom::fuzz
