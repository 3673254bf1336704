#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# What the library's search compares slots with, read from the machine code
# of each build: vector compares on x86-64 (SSE2, and AVX2 for long scans),
# 64-bit ARM (NEON) and s390x (the z13 vector facility), and none in the
# 32-bit x86 build (no SSE2 by default) or the build made without them.
# Then which of the library's ways of searching and printing this machine
# ran in the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# build, objdump, the vector compare, whether it must be there
builds=(
  "build objdump pcmpeqd yes"
  "build objdump vpcmpeqd yes stack_search_avx2"
  "build-aarch64 aarch64-linux-gnu-objdump cmeq yes"
  "build-s390x s390x-linux-gnu-objdump vceqf yes"
  "build-i386 objdump pcmpeqd no"
  "build-scalar-search objdump pcmpeqd no"
)
for line in "${builds[@]}"; do
  read -r build objdump compare wanted source <<<"$line"
  object=$build/CMakeFiles/boundedstack.dir/src/${source:-stack_search}.cpp.o
  count=$("$objdump" -d "$object" | grep -cw "$compare" || true)
  if [[ ($wanted == yes && $count == 0) || ($wanted == no && $count != 0) ]]; then
    echo "$build: $count $compare instructions in search, expected $wanted" >&2
    exit 1
  fi
  if ((count > 0)); then
    echo "$build, ${source:-stack_search}: vector compares ($count $compare)"
  else
    echo "$build: one slot at a time (std::find)"
  fi
done

# Which ways of searching and printing the tests ran on this machine.
build/tests/boundedstack-path-tests --gtest_filter='*TheChosenOneIsUsable' |
  grep -E 'paths run here'
