#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# valgrind memcheck of the demonstration and of the suites' binaries; it
# must fail on a program that leaks.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect)
# Runs each of the commands given, one a line in $1, under memcheck, side
# by side, as each runs on one core; fails if any of them fails.
memcheck_all() {
  local pids=() pid command status=0
  while read -r -a command; do
    "${memcheck[@]}" "${command[@]}" >/dev/null &
    pids+=($!)
  done <<<"$1"
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  return "$status"
}

memcheck_all "./build/stack-demo
./build/tests/boundedstack-tests --gtest_brief=1
./build/tests/boundedstack-heap-tests --gtest_brief=1"
echo "memcheck: stack-demo, boundedstack-tests and boundedstack-heap-tests are clean"

leak=$(scratch)/leak
printf '#include <cstdlib>\nint main() { void* volatile p = std::malloc(16); p = nullptr; return 0; }\n' |
  g++ -x c++ -O0 - -o "$leak"
expect_failure "a leak in one of several programs run side by side" \
  memcheck_all "./build/stack-demo
$leak
./build/tests/boundedstack-heap-tests --gtest_brief=1"
