#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# What the library's search compares slots with, read from the machine code
# of each build: vector compares on x86-64, Linux and Windows (SSE2, and
# AVX2 for long scans),
# 64-bit and 32-bit ARM (NEON), POWER (VSX) and s390x (the z13 vector
# facility), and none where the processor's baseline has no vectors (32-bit
# x86 without SSE2, Debian's armhf without NEON, RV64GC, the Cortex-M3) or
# in the build made without them.
# Then which of the library's ways of searching and printing this machine
# ran in the tests. The check must fail when told the opposite.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# Counts the vector compares in a build's search and fails unless there
# are some where they are wanted and none where they are not.
#   check_build build objdump compare yes|no [source file's name]
check_build() {
  local build=$1 objdump=$2 compare=$3 wanted=$4 source=${5:-search/search} count
  # The object is .o, or .obj where CMake builds for Windows or bare metal.
  if [[ $build == build ]]; then
    needs build "$readme_step"
  else
    needs_preset "${build#build-}"
  fi
  local object=$build/CMakeFiles/boundedstack.dir/src/$source.cpp.o
  [[ -e $object ]] || object+=bj
  if [[ ! -e $object ]]; then
    echo "$build: no object of $source.cpp" >&2
    return 1
  fi
  count=$("$objdump" -d "$object" |
    grep -cw "$compare" || true)
  if [[ ($wanted == yes && $count == 0) || ($wanted == no && $count != 0) ]]; then
    echo "$build: $count $compare instructions in search, expected $wanted" >&2
    return 1
  fi
  if ((count > 0)); then
    echo "$build, $source: vector compares ($count $compare)"
  else
    echo "$build: one slot at a time (std::find)"
  fi
}

# build, objdump, the vector compare, whether it must be there
builds=(
  "build objdump pcmpeqd yes"
  "build objdump vpcmpeqd yes search/search_avx2"
  "build-windows x86_64-w64-mingw32-objdump pcmpeqd yes"
  "build-windows x86_64-w64-mingw32-objdump vpcmpeqd yes search/search_avx2"
  "build-aarch64 aarch64-linux-gnu-objdump cmeq yes"
  "build-armhf arm-linux-gnueabihf-objdump vceq.i32 no"
  "build-armhf-neon arm-linux-gnueabihf-objdump vceq.i32 yes"
  "build-ppc64el powerpc64le-linux-gnu-objdump vcmpequw yes"
  "build-riscv64 riscv64-linux-gnu-objdump vmseq no"
  "build-s390x s390x-linux-gnu-objdump vceqf yes"
  "build-cortex-m3 arm-none-eabi-objdump vceq.i32 no"
  "build-i386 objdump pcmpeqd no"
  "build-scalar-search objdump pcmpeqd no"
)
for line in "${builds[@]}"; do
  read -ra build <<<"$line"
  check_build "${build[@]}"
done
# The check itself, told the opposite of what each x86-64 build holds.
expect_failure "a scalar build said to have vectors" check_build build-scalar-search objdump pcmpeqd yes
expect_failure "a vector build said to have none" check_build build objdump pcmpeqd no

# Which ways of searching and printing the tests ran on this machine.
build/tests/boundedstack-path-tests --gtest_filter='*ChosenByTheProcessorsFeatures' |
  grep -E 'paths run here'
