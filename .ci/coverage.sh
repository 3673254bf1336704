#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The coverage build and its tests, then a gate: every line and every branch
# of src/ and include/ is run by the suite (branches that depend on the
# processor are marked in the code). What is measured, and from
# where, is in gcovr.cfg. The gate must fail on a branch never taken.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

preset coverage >/dev/null
# The AVX2 code runs only where the processor has AVX2; elsewhere it is left
# out of the count.
untested=()
if ! grep -qw avx2 /proc/cpuinfo; then
  echo "no AVX2 here: src/*_avx2.cpp is not counted"
  untested=(--exclude 'src/.*_avx2\.cpp')
fi
gcovr --branches "${untested[@]}"

gate() { gcovr --print-summary --fail-under-line 100 --fail-under-branch 100 "$@"; }
gate "${untested[@]}"

# The gate on a program whose every line runs but one of whose branches is
# never taken.
planted=$(scratch)
printf 'int main(int argc, char**) { return argc > 5 ? 1 : 0; }\n' >"$planted/planted.cpp"
(cd "$planted" && g++ --coverage -O0 planted.cpp -o planted && ./planted)
expect_failure "a branch never taken" eval 'cd "$planted" && gate'
