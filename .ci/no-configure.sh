#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The sources as they are, with no configure step, as a Makefile,
# PlatformIO or a Zephyr module compiles them: every library source with
# only -Iinclude -Isrc (and the compiler's own defaults), with g++, clang++
# and arm-none-eabi-g++ for a Cortex-M3, at C++11 and at the compiler's
# own standard, from a copy of the tracked files (no generated header to
# be found); then stack-demo linked from them, which writes exactly its
# three lines: on this machine, and for the Cortex-M3 on the emulated MPS2
# board with the bare-metal tests' start-up file.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

tree=$(scratch)
git ls-files -z | xargs -0 cp --parents -t "$tree"
mapfile -t sources < <(git ls-files 'src/*.cpp')
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)

# Compiles every source with the compiler $1 and the options after it into
# the folder $objects, then links stack-demo there.
objects=
build() {
  objects=$(scratch)
  local source
  for source in "${sources[@]}"; do
    (cd "$tree" && "$@" "${warnings[@]}" -Iinclude -Isrc -c "$source" \
      -o "$objects/$(tr / - <<<"${source%.cpp}").o")
  done
  (cd "$tree" && "$@" "${warnings[@]}" -Iinclude -c demo/main.cpp -o "$objects/main.o")
  echo "$1 ${*:2}: ${#sources[@]} sources and demo/main.cpp compiled"
}

for compiler in g++ clang++; do
  for standard in -std=c++11 ""; do
    build "$compiler" -O2 ${standard:+"$standard"}
    "$compiler" "$objects"/*.o -o "$objects/stack-demo"
    check_output "$objects/stack-demo" tests/demo/demo-output.txt
  done
done

# The Cortex-M3: newlib with semihosting for output and exit, and the
# bare-metal tests' start-up and memory map.
m3=(arm-none-eabi-g++ -mcpu=cortex-m3 -mthumb -Os -ffunction-sections -fdata-sections
  -fno-exceptions)
for standard in -std=c++11 ""; do
  build "${m3[@]}" ${standard:+"$standard"}
  arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -Os -std=c99 -DBOUNDEDSTACK_STARTUP_NEWLIB \
    -c tests/bare-metal/cortex_m_startup.c -o "$objects/startup.o"
  "${m3[@]}" --specs=rdimon.specs -Wl,--gc-sections -L tests/bare-metal \
    -T tests/bare-metal/mps2_an385.ld "$objects"/*.o -o "$objects/stack-demo.elf"
  timeout 60 qemu-system-arm -M mps2-an385 -nographic -monitor none \
    -semihosting-config enable=on,target=native -kernel "$objects/stack-demo.elf" |
    cmp - tests/demo/demo-output.txt
  echo "stack-demo for the Cortex-M3, on the MPS2 board: output as expected"
done

# A source that needs a generated header fails here.
echo '#include "boundedstack/settings.h"' >>"$tree/src/stack/heap.cpp"
expect_failure "a source that includes a header only a configure step writes" \
  build g++ -O2
