#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The libFuzzer target: the seed corpus replayed, then 30 seconds of
# fuzzing in a process for each core (on two cores about as many inputs as
# a minute in one). On a finding, the log and each reproducer (in base64)
# are shown.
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
  ! "$fuzzer" -fork="$(nproc)" -max_total_time=30 \
    -artifact_prefix="$findings/" "$new_inputs" fuzz/corpus >>"$log" 2>&1; then
  cat "$log"
  shopt -s nullglob
  for reproducer in "$findings"/*-*; do
    echo "reproducer $(basename "$reproducer") (base64):"
    base64 "$reproducer"
  done
  exit 1
fi
# The last progress line: "#<inputs>: cov: ... time: <seconds>s job: ...".
read -r inputs seconds < <(sed -n 's/^#\([0-9]*\): cov:.* time: \([0-9]*\)s .*/\1 \2/p' "$log" | tail -1)
echo "fuzzing: $inputs inputs in $seconds s, $(nproc) processes"
