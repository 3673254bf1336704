#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# One run behind docs/performance.md: stack-bench built as four consumers
# would build it (g++ and clang++, each at -O2 and -O3, against a Release
# library built by the same compiler), each run in turn pinned to one core,
# then bench/report.py, which writes the figures and plots of the docs from
# the four results and lscpu.
#
#   bench/measure.sh [core]     the core to pin to: the last one by default
#
# It takes about a quarter of an hour; the builds are in build-bench-*/ and
# the results in build-bench-*/run.json and build-bench-*/first-search.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

core=${1:-$(($(nproc) - 1))}
runs=()
for compiler in g++ clang++; do
  for level in -O2 -O3; do
    folder=build-bench-${compiler%++}${level}
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
      -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_DEMO=OFF -DBOUNDEDSTACK_BENCH_FLAGS="$level" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" --target boundedstack-bench \
      boundedstack-first-search >/dev/null
    runs+=("$folder/run.json")
  done
done
for run in "${runs[@]}"; do
  folder=$(dirname "$run")
  echo "running $folder/bench/stack-bench on core $core" >&2
  taskset -c "$core" "$folder/bench/stack-bench" --benchmark_out="$run" \
    --benchmark_out_format=json >/dev/null
  # The first long search of a process, and the first std::find, in 101
  # processes.
  for _ in $(seq 101); do
    taskset -c "$core" "$folder/bench/first-search"
  done >"$folder/first-search.txt"
done
lscpu >"$(dirname "${runs[0]}")/lscpu.txt"
bench/report.py --lscpu "$(dirname "${runs[0]}")/lscpu.txt" --write docs "${runs[@]}"
