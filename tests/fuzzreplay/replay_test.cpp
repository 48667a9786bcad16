// Runs every fuzz target over its committed seeds and a fixed set of
// mutations of them. A failing input is written beside the test (its path is
// in the failure) so that the libFuzzer binary of the target can replay it:
//   build-fuzz/fuzz/fuzz_<target> <file>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "fuzz_target_table.h"
#include "input_mutator.h"

namespace bom::test {
namespace {

using fuzz::FuzzTarget;

// Mutations per target: a few thousand inputs in all, in a few seconds.
constexpr int MUTATIONS_PER_TARGET = 250;
constexpr std::size_t MAX_INPUT_BYTES = 64 * 1024;
// After this many failing inputs a target's run stops: the first ones tell.
constexpr int FAILURES_SHOWN = 3;

std::filesystem::path corpus_dir() { return BOM_FUZZ_CORPUS_DIR; }

std::vector<std::pair<std::string, Bytes>> read_seeds(const std::string& target) {
  std::vector<std::pair<std::string, Bytes>> seeds;
  const std::filesystem::path dir = corpus_dir() / target;
  if (!std::filesystem::is_directory(dir)) return seeds;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(entry.path().filename().string(),
                       Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// The same numbers on every run, different for each target.
std::uint32_t mutation_seed(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

std::string save_failing_input(const std::string& target, const std::string& label, const Bytes& input) {
  std::string file = "fuzzreplay_" + target + "_" + label + ".bin";
  std::replace(file.begin(), file.end(), ' ', '_');
  const std::filesystem::path path = std::filesystem::absolute(file);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(input.data()),
                                              static_cast<std::streamsize>(input.size()));
  return path.string();
}

// Runs one input; false (with a test failure naming the saved input) when
// an invariant failed.
bool run_input(const FuzzTarget& target, const std::string& label, const Bytes& input) {
  static const std::uint8_t empty = 0;
  try {
    target.run(input.empty() ? &empty : input.data(), input.size());
    return true;
  } catch (const fuzz::CheckFailure& failure) {
    ADD_FAILURE() << target.name << ", " << label << " (" << input.size() << " bytes, saved as "
                  << save_failing_input(target.name, label, input) << "): " << failure.what();
    return false;
  }
}

class FuzzReplay : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplay, SeedsAndMutationsKeepEveryInvariant) {
  const FuzzTarget& target = GetParam();
  const auto named_seeds = read_seeds(target.name);
  ASSERT_FALSE(named_seeds.empty()) << "no seeds in " << (corpus_dir() / target.name);

  int failures = 0;
  std::vector<Bytes> seeds;
  for (const auto& [file, bytes] : named_seeds) {
    if (!run_input(target, "seed " + file, bytes)) ++failures;
    seeds.push_back(bytes);
  }
  InputMutator mutator(mutation_seed(target.name));
  for (int n = 0; n < MUTATIONS_PER_TARGET && failures < FAILURES_SHOWN; ++n) {
    const Bytes input = mutator.mutate(seeds, MAX_INPUT_BYTES);
    if (!run_input(target, "mutation " + std::to_string(n), input)) ++failures;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(fuzz::fuzz_targets().begin(), fuzz::fuzz_targets().end()),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

// A corpus folder without its target would never be run.
TEST(FuzzCorpus, EveryFolderBelongsToATarget) {
  for (const auto& entry : std::filesystem::directory_iterator(corpus_dir())) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    const auto targets = fuzz::fuzz_targets();
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const FuzzTarget& t) { return name == t.name; }))
        << "fuzz/corpus/" << name << " has no target";
  }
}

// The README gives the number of targets: it is the number that builds.
TEST(FuzzCorpus, TheReadmeCountsTheTargetsThatBuild) {
  std::ifstream in(std::string(BOM_SOURCE_DIR) + "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string said = "(" + std::to_string(fuzz::fuzz_targets().size()) + " targets)";
  // Lines may break anywhere in the sentence.
  std::string flat = readme;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  EXPECT_NE(flat.find(said), std::string::npos) << "the README should say " << said;
}

}  // namespace
}  // namespace bom::test
