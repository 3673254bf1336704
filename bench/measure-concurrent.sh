#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# One run behind docs/performance.md's figures of the shared stack:
# concurrent-bench built by g++ and by clang++ (Release, the library with
# it), each run in turn on the cores given, its threads pinned one to a
# core; the tables and their plots go between the marks of that section,
# with the machine from lscpu (bench/concurrent_report.py).
#
#   bench/measure-concurrent.sh [cores]   for taskset: 8-14 by default
#
# It takes about four minutes; the builds are in build-concurrent-bench-*/.
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${1:-8-14}
tables=$(mktemp)
trap 'rm -f "$tables"' EXIT
for compiler in g++ clang++; do
  folder=build-concurrent-bench-${compiler%++}
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_DEMO=OFF >/dev/null
  cmake --build "$folder" --parallel "$(nproc)" --target boundedstack-concurrent-bench >/dev/null
  echo "running $folder/bench/concurrent-bench on cores $cores" >&2
  {
    printf '\n### %s, Release (%s)\n\n' "$compiler" "$($compiler --version | head -1)"
    taskset -c "$cores" "$folder/bench/concurrent-bench"
  } >>"$tables"
done
machine=$(lscpu | sed -n 's/^Model name: *//p' | head -1)
python3 bench/concurrent_report.py "$tables" "$machine" "$cores" docs
