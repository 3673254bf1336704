#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Without GoogleTest the README's run command still works, and its test
# command fails rather than pass with no tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
unset CMAKE_GENERATOR  # as a user runs it

build=$(scratch)
cmake -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
cmake --build "$build" >/dev/null
"$build/stack-demo"
if ctest --test-dir "$build" --no-tests=error >/dev/null 2>&1; then
  echo "the test command passed with no tests" >&2
  exit 1
fi
echo "ctest without GoogleTest: fails, as it should"
