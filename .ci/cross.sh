#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The cross presets build for their processors: CMake knows that it cross
# compiles, and for which processor, and their programs are that
# processor's. The check must catch a toolchain file without
# CMAKE_SYSTEM_NAME, with which CMake takes the build for one for this
# machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# What CMake decided, from the CMakeSystem.cmake of a configured build.
check_toolchain() {
  local build=$1 processor=$2 system
  system=$(find "$build/CMakeFiles" -maxdepth 2 -name CMakeSystem.cmake)
  if [[ -z $system ]]; then
    echo "$build: not configured" >&2
    return 1
  fi
  if ! grep -qx 'set(CMAKE_CROSSCOMPILING "TRUE")' "$system" ||
    ! grep -qx 'set(CMAKE_SYSTEM_NAME "Linux")' "$system" ||
    ! grep -qx "set(CMAKE_SYSTEM_PROCESSOR \"$processor\")" "$system"; then
    echo "$build: CMake does not take it for a cross build for $processor:" >&2
    grep -E 'CMAKE_(CROSSCOMPILING|SYSTEM_NAME|SYSTEM_PROCESSOR) ' "$system" >&2
    return 1
  fi
}

# build, CMake's processor, readelf's machine
builds=(
  "build-aarch64 aarch64 AArch64"
  "build-armhf armv7l ARM"
  "build-armhf-neon armv7l ARM"
  "build-ppc64el ppc64le PowerPC64"
  "build-riscv64 riscv64 RISC-V"
  "build-s390x s390x IBM S/390"
)
for line in "${builds[@]}"; do
  read -r build processor machine <<<"$line"
  check_toolchain "$build" "$processor"
  built=$(readelf -h "$build/stack-demo" | sed -n 's/^ *Machine: *//p')
  if [[ $built != "$machine" ]]; then
    echo "$build/stack-demo is built for $built, not $machine" >&2
    exit 1
  fi
  echo "$build: a cross build for $processor, stack-demo for $machine"
done

planted=$(scratch)
sed '/^set(CMAKE_SYSTEM_NAME /d' cmake/toolchains/aarch64-linux-gnu.cmake >"$planted/toolchain.cmake"
if cmp -s cmake/toolchains/aarch64-linux-gnu.cmake "$planted/toolchain.cmake"; then
  echo "could not take CMAKE_SYSTEM_NAME out of the toolchain file" >&2
  exit 1
fi
cmake -S . -B "$planted/build" --toolchain "$planted/toolchain.cmake" \
  -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF >/dev/null
expect_failure "a toolchain file without CMAKE_SYSTEM_NAME" check_toolchain "$planted/build" aarch64
