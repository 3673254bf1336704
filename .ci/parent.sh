#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# tests/packaging/cxx14-parent: a parent at C++14 that adds the tree twice
# and export()s its own targets. It must configure, keep -std=c++14 on its
# own code (which C++17 would refuse), build and run.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

build=$(scratch)
cmake -S tests/packaging/cxx14-parent -B "$build" -DBOUNDEDSTACK_SOURCE_TREE="$PWD" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" >/dev/null
standards=$(grep -o '"command": "[^"]*parent_lib.cpp"' "$build/compile_commands.json" |
  grep -o -- '-std=[^ ]*')
if [[ "$standards" != -std=c++14 ]]; then
  echo "the parent's own code was compiled with ${standards:-no -std}" >&2
  exit 1
fi
test -f "$build/parent-targets.cmake"
check_output "$build/parent-app" tests/packaging/cxx14-parent/expected-output.txt
echo "the parent keeps -std=c++14, adds the tree twice and exports its targets"
