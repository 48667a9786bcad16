#pragma once
// How a fuzz target is written, so that the same file builds two ways:
//
//   BOM_FUZZ_TARGET(config_file) {
//     ... feed data[0..size) to a reader, FUZZ_CHECK what must hold ...
//     return 0;
//   }
//
// With BOM_LIBFUZZER defined (the clang build, one binary per target) the
// function is libFuzzer's entry point. Otherwise it gets a name of its own,
// bom_fuzz_target_<name>, so that every target links into the one replay
// test binary, which finds them through the generated target table.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#ifdef BOM_LIBFUZZER
#define BOM_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define BOM_FUZZ_TARGET(name) int bom_fuzz_target_##name(const std::uint8_t* data, std::size_t size)
#endif

namespace bom::fuzz {

// What the replay build throws when an invariant fails (the libFuzzer build
// aborts instead, so that the fuzzer keeps the input).
struct CheckFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void check_failed(const char* condition, const std::string& detail, const char* file, int line);

}  // namespace bom::fuzz

// An invariant of a reader's result. detail is any expression that gives a
// std::string (or a C string) telling what was found.
#define FUZZ_CHECK(condition, detail)                                            \
  do {                                                                           \
    if (!(condition)) ::bom::fuzz::check_failed(#condition, (detail), __FILE__, __LINE__); \
  } while (false)
