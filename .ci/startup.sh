#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# stack-demo starts within 1.2 times a minimal program that makes the same
# three printf calls, counted in instructions by callgrind; and the gate
# fails on a program that takes 1.5 times as many.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

# The instructions the program $1 runs, with its arguments after it, from
# its first to its last.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The gate: fails unless $2 instructions, of the program $1, are within 1.2
# times the baseline's $3.
within_limit() {
  if (($2 * 10 > $3 * 12)); then
    echo "$1 takes more than 1.2 times the baseline to start: $2 instructions, against $3" >&2
    return 1
  fi
}

demo=$(instructions build/stack-demo)
baseline=$(instructions build/bench/startup-baseline)
echo "stack-demo: $demo instructions; startup-baseline: $baseline"
within_limit stack-demo "$demo" "$baseline"

# The gate on a program that takes 1.5 times the baseline: the baseline's
# printf calls after a loop of as many turns as make up the rest, counted
# from two runs of it.
planted=$(scratch)
cat >"$planted/slower.c" <<'CODE'
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  const unsigned long turns = argc > 1 ? strtoul(argv[1], NULL, 10) : 0;
  for (volatile unsigned long turn = 0; turn < turns; turn = turn + 1) {
  }
  printf("%d\n", 8);
  printf("%d\n", 7);
  printf("%d %d \n", 7, 9);
  return 0;
}
CODE
gcc -O2 "$planted/slower.c" -o "$planted/slower"
none=$(instructions "$planted/slower" 0)
many=$(instructions "$planted/slower" 100000)
turns=$(((baseline * 3 / 2 - none) * 100000 / (many - none)))
slower=$(instructions "$planted/slower" "$((turns > 0 ? turns : 0))")
if ((slower * 10 < baseline * 14 || slower * 10 > baseline * 16)); then
  echo "cannot plant a program of 1.5 times the baseline: it takes $slower instructions" >&2
  exit 1
fi
expect_failure "a program that takes 1.5 times the baseline ($slower instructions)" \
  within_limit planted "$slower" "$baseline"
