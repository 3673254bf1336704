#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# stack-demo starts within 1.2 times a minimal program that makes the same
# three printf calls, counted in instructions by callgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
demo=$(instructions build/stack-demo)
baseline=$(instructions build/bench/startup-baseline)
echo "stack-demo: $demo instructions; startup-baseline: $baseline"
if ((demo * 10 > baseline * 12)); then
  echo "stack-demo takes more than 1.2 times the baseline to start" >&2
  exit 1
fi
