#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The coverage build and its tests, then a gate: every line and every branch
# of src/ and include/ is run by the suite. What is measured, and from
# where, is in gcovr.cfg.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

preset coverage >/dev/null
gcovr --branches
gcovr --print-summary --fail-under-line 100 --fail-under-branch 100
