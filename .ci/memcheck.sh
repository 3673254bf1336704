#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# valgrind memcheck of the demonstration and of the suites' binaries.
set -euo pipefail
cd "$(dirname "$0")/.."

memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect)
"${memcheck[@]}" ./build/stack-demo
"${memcheck[@]}" ./build/tests/boundedstack-tests --gtest_brief=1
"${memcheck[@]}" ./build/tests/boundedstack-heap-tests --gtest_brief=1
