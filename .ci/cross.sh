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
  local build=$1 system_name=$2 processor=$3 system
  needs_preset "${build#build-}"
  system=$(find "$build/CMakeFiles" -maxdepth 2 -name CMakeSystem.cmake)
  if ! grep -qx 'set(CMAKE_CROSSCOMPILING "TRUE")' "$system" ||
    ! grep -qx "set(CMAKE_SYSTEM_NAME \"$system_name\")" "$system" ||
    ! grep -qx "set(CMAKE_SYSTEM_PROCESSOR \"$processor\")" "$system"; then
    echo "$build: CMake does not take it for a cross build for $system_name on $processor:" >&2
    grep -E 'CMAKE_(CROSSCOMPILING|SYSTEM_NAME|SYSTEM_PROCESSOR) ' "$system" >&2
    return 1
  fi
}

# build, CMake's system and processor, a program of the build, readelf's
# machine
builds=(
  "build-aarch64 Linux aarch64 stack-demo AArch64"
  "build-armhf Linux armv7l stack-demo ARM"
  "build-armhf-neon Linux armv7l stack-demo ARM"
  "build-ppc64el Linux ppc64le stack-demo PowerPC64"
  "build-riscv64 Linux riscv64 stack-demo RISC-V"
  "build-s390x Linux s390x stack-demo IBM S/390"
  "build-cortex-m0 Generic arm tests/bare-metal/boundedstack-bare-metal-test ARM"
  "build-cortex-m3 Generic arm tests/bare-metal/boundedstack-bare-metal-test ARM"
  "build-cortex-m4f Generic arm tests/bare-metal/boundedstack-bare-metal-test ARM"
  "build-cortex-m33 Generic arm tests/bare-metal/boundedstack-bare-metal-test ARM"
)
for line in "${builds[@]}"; do
  read -r build system_name processor program machine <<<"$line"
  check_toolchain "$build" "$system_name" "$processor"
  built=$(readelf -h "$build/$program" | sed -n 's/^ *Machine: *//p')
  if [[ $built != "$machine" ]]; then
    echo "$build/$program is built for $built, not $machine" >&2
    exit 1
  fi
  echo "$build: a cross build for $system_name on $processor, $(basename "$program") for $machine"
done

# Windows programs are PE files, which readelf does not read.
for build in build-windows build-windows-shared; do
  check_toolchain "$build" Windows AMD64
  if ! x86_64-w64-mingw32-objdump -f "$build/stack-demo.exe" | grep -q 'file format pei-x86-64'; then
    echo "$build/stack-demo.exe is not a 64-bit Windows program" >&2
    exit 1
  fi
  echo "$build: a cross build for Windows on AMD64, stack-demo.exe for x86-64"
done

planted=$(scratch)
sed '/^set(CMAKE_SYSTEM_NAME /d' cmake/toolchains/aarch64-linux-gnu.cmake >"$planted/toolchain.cmake"
if cmp -s cmake/toolchains/aarch64-linux-gnu.cmake "$planted/toolchain.cmake"; then
  echo "could not take CMAKE_SYSTEM_NAME out of the toolchain file" >&2
  exit 1
fi
cmake -S . -B "$planted/build" --toolchain "$planted/toolchain.cmake" \
  -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF >/dev/null
expect_failure "a toolchain file without CMAKE_SYSTEM_NAME" check_toolchain "$planted/build" Linux aarch64
