#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The libFuzzer target: the seed corpus replayed, then 60 seconds of
# fuzzing. On a finding, the log and each reproducer (in base64) are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

CXX=clang++ cmake --fresh -B build-fuzz -DBOUNDEDSTACK_FUZZ=ON -DBOUNDEDSTACK_TESTS=OFF \
  -DBOUNDEDSTACK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz >/dev/null
fuzzer=./build-fuzz/fuzz/stack-fuzz
findings=$(scratch)
new_inputs=$(scratch)
log=$findings/fuzz.log
if ! "$fuzzer" -artifact_prefix="$findings/" fuzz/corpus/* >"$log" 2>&1 ||
  ! "$fuzzer" -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$new_inputs" fuzz/corpus >>"$log" 2>&1; then
  cat "$log"
  shopt -s nullglob
  for reproducer in "$findings"/*-*; do
    echo "reproducer $(basename "$reproducer") (base64):"
    base64 "$reproducer"
  done
  exit 1
fi
grep -E '^(Done|stat::)' "$log"
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "fuzzing: $rate inputs a second"
