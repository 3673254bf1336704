#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The coverage build and its tests, then a gate: every line and every branch
# of src/ and include/ is run by the suite (branches that depend on the
# processor are marked in the code). What is measured, and from
# where, is in gcovr.cfg.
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
gcovr --print-summary --fail-under-line 100 --fail-under-branch 100 "${untested[@]}"
