#!/usr/bin/env bash
# Builds the libFuzzer binaries with clang and runs each fuzz target for a
# while, all at once. New inputs go to <build>/fuzz-work/<target>/, crashes
# to <build>/fuzz-artifacts/; the committed seeds in fuzz/corpus/<target>/
# are read but never written.
#
#   fuzz/run_fuzzers.sh [SECONDS] [TARGET...]   (default 60 s, every target)
#   BOM_FUZZ_BUILD=dir   build directory (default build-fuzz-clang)
#   BOM_FUZZ_JOBS=n      fuzzers run at the same time (default: processors)
#   BOM_FUZZ_FLAGS=...   more libFuzzer flags, e.g. "-fork=2 -ignore_crashes=1"
#                        to go on past a crash already known
#
# A crash replays with <build>/fuzz/fuzz_<target> <file>. Once it is fixed,
# copy the file into fuzz/corpus/<target>/: the normal test run
# (test_fuzzreplay) then checks it on every build.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${BOM_FUZZ_BUILD:-$root/build-fuzz-clang}"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

if ! command -v clang++ >/dev/null; then
  echo "The fuzzers need clang++: install the Debian packages clang and libclang-rt-14-dev (scripts/install-deps.sh)." >&2
  exit 1
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOM_BENCH=OFF -DBOM_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/fuzz-artifacts"
jobs="${BOM_FUZZ_JOBS:-$(nproc)}"
failed=0
run_one() {
  local target="$1"
  mkdir -p "$build/fuzz-work/$target"
  # shellcheck disable=SC2086
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 ${BOM_FUZZ_FLAGS:-} \
    -artifact_prefix="$build/fuzz-artifacts/$target-" \
    "$build/fuzz-work/$target" "$here/corpus/$target" >"$build/fuzz-work/$target.log" 2>&1
}
running=0
pids=()
names=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  names+=("$target")
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "ok      ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-work/${names[$i]}.log" || true)"
  else
    echo "FAILED  ${names[$i]}: see $build/fuzz-work/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
