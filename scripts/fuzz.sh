#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time and
# memory on a copy of its seed corpus. Exits non-zero on the first finding;
# the crashing input is left in build-fuzz/findings/<target>/.
#   FUZZ_BUDGET    total time in seconds, split evenly across the targets
#                  (default 300, so CI's fuzz step stays about five minutes)
#   FUZZ_SECONDS   time per target (overrides the split budget)
#   FUZZ_RSS_MB    memory limit per target (default 2048)
#   FUZZ_TARGETS   targets to run (default: all under fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."
rss="${FUZZ_RSS_MB:-2048}"
build=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOVRA_FUZZ=ON -DTOVRA_BUILD_TESTS=OFF -DTOVRA_BUILD_BENCH=OFF -DTOVRA_BUILD_EXAMPLES=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

targets="${FUZZ_TARGETS:-$(cd fuzz && ls *.cc | sed 's/\.cc$//')}"
count=$(wc -w <<<"$targets")
budget="${FUZZ_BUDGET:-300}"
seconds="${FUZZ_SECONDS:-$(( budget / (count > 0 ? count : 1) ))}"
(( seconds >= 1 )) || seconds=1
for t in $targets; do
  work="$build/corpus/$t"
  findings="$build/findings/$t"
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  cp -r "fuzz/corpus/$t/." "$work/" 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s =="
  # Run from the findings folder so that crash files land there.
  (cd "$findings" && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "../../fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb="$rss" -timeout=10 \
     -max_len=4096 -print_final_stats=1 "../../corpus/$t" 2> "../../fuzz_$t.log") || {
    echo "fuzz_$t found a problem:"; tail -40 "$build/fuzz_$t.log"; exit 1; }
  grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz_$t.log" || true
done
echo "fuzzing: no findings"
