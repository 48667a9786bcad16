#pragma once
// A small, deterministic stand-in for the fuzzer's mutations: the same seed
// gives the same inputs on every run and every machine, so a failure found
// in CI can be replayed.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace bom::test {

using Bytes = std::vector<std::uint8_t>;

class InputMutator {
 public:
  explicit InputMutator(std::uint32_t seed) : random_(seed) {}

  // A new input made from one of the seeds (perhaps spliced with another)
  // by one to four changes, at most max_size bytes long.
  Bytes mutate(const std::vector<Bytes>& seeds, std::size_t max_size);

 private:
  // A number in 0..n-1 (n > 0), taken from the raw engine output so that it
  // does not depend on the standard library's distributions.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  std::uint8_t interesting_byte();
  void change(Bytes& bytes, const std::vector<Bytes>& seeds);

  std::mt19937 random_;
};

}  // namespace bom::test
