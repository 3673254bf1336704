#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# What the library's search compares slots with, read from the machine code
# of each build: vector compares on x86-64 (SSE2), 64-bit ARM (NEON) and
# s390x (the z13 vector facility), and none in the 32-bit x86 build (no SSE2
# by default) or the build made without them.
set -euo pipefail
cd "$(dirname "$0")/.."

# build, objdump, the vector compare, whether it must be there
builds=(
  "build objdump pcmpeqd yes"
  "build-aarch64 aarch64-linux-gnu-objdump cmeq yes"
  "build-s390x s390x-linux-gnu-objdump vceqf yes"
  "build-i386 objdump pcmpeqd no"
  "build-scalar-search objdump pcmpeqd no"
)
for line in "${builds[@]}"; do
  read -r build objdump compare wanted <<<"$line"
  object=$build/CMakeFiles/boundedstack.dir/src/stack_search.cpp.o
  count=$("$objdump" -d "$object" | grep -cw "$compare" || true)
  if [[ ($wanted == yes && $count == 0) || ($wanted == no && $count != 0) ]]; then
    echo "$build: $count $compare instructions in search, expected $wanted" >&2
    exit 1
  fi
  if ((count > 0)); then
    echo "$build: vector compares ($count $compare)"
  else
    echo "$build: one slot at a time (std::find)"
  fi
done
