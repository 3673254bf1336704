#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The coverage build and its tests, then a gate: every line and every branch
# of src/ and include/ is run by the suite, counted as gcov sees them
# but for the edges out of calls that can throw (the library's own code
# has none: it is built without exceptions) and branches the compiler
# proved unreachable; branches that depend on the processor are marked in
# the code. What is measured, and from where, is in gcovr.cfg. The gate
# must fail on a branch never taken.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# Counts from an earlier run, of other code perhaps, would be added to this
# run's, and gcov would complain on the programs' standard error.
if [[ -d build-coverage ]]; then
  find build-coverage -name '*.gcda' -delete
fi
preset coverage
# The AVX2 code runs only where the processor has AVX2; elsewhere it is left
# out of the count.
untested=()
if ! grep -qw avx2 /proc/cpuinfo; then
  echo "no AVX2 here: src/*/*_avx2.cpp is not counted"
  untested=(--exclude 'src/.*_avx2\.cpp')
fi
gcovr --branches "${untested[@]}"

gate() { gcovr --print-summary --fail-under-line 100 --fail-under-branch 100 "$@"; }
gate "${untested[@]}"

# The gate on a program whose every line runs and all but one of whose 102
# branches are taken both ways.
planted=$(scratch)
{
  echo 'int f(int x) {'
  echo '  int sum = 0;'
  for k in $(seq 0 49); do echo "  if (x == $k) sum += $k;"; done
  echo '  if (x == 1000) sum = 0;'
  echo '  return sum;'
  echo '}'
  echo 'int main() { int sum = 0; for (int x = 0; x <= 50; ++x) sum += f(x); return sum == 1225 ? 0 : 1; }'
} >"$planted/planted.cpp"
(cd "$planted" && g++ --coverage -O0 planted.cpp -o planted && ./planted)
expect_failure "one branch never taken among 102" eval 'cd "$planted" && gate'
