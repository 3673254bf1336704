#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# valgrind memcheck of the demonstration and of the suites' binaries; it
# must fail on a program that leaks.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect)
# Side by side, as each runs on one core.
pids=()
"${memcheck[@]}" ./build/stack-demo >/dev/null &
pids+=($!)
"${memcheck[@]}" ./build/tests/boundedstack-tests --gtest_brief=1 &
pids+=($!)
"${memcheck[@]}" ./build/tests/boundedstack-heap-tests --gtest_brief=1 &
pids+=($!)
for pid in "${pids[@]}"; do
  wait "$pid"
done

leak=$(scratch)/leak
printf '#include <cstdlib>\nint main() { void* volatile p = std::malloc(16); p = nullptr; return 0; }\n' |
  g++ -x c++ -O0 - -o "$leak"
expect_failure "a leak" "${memcheck[@]}" "$leak"
