#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them; extra arguments go to every benchmark
# executable (e.g. --benchmark_filter=StaticRun/100).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAMORA_BENCH=ON \
  -DVAMORA_TESTS=OFF >/dev/null
cmake --build "$build" --target all -j2
for exe in "$build"/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" "$@"
done
# Whole processes of vamora-cli on the 100 x 100 frame, beside the in-process reference.
echo "== cli_bench.sh"
"$root/bench/cli_bench.sh" "$build"
