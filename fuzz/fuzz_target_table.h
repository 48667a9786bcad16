#pragma once
// Every fuzz target of the replay build, by name, in the order of their
// sources (the list is generated from fuzz/targets/*.cpp).
#include <cstddef>
#include <cstdint>
#include <span>

namespace bom::fuzz {

using FuzzFunction = int (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
  const char* name;  // the source's name, and its corpus folder
  FuzzFunction run;
};

std::span<const FuzzTarget> fuzz_targets();

}  // namespace bom::fuzz
