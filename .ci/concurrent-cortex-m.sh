#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared stack between an interrupt handler and the main loop on the
# Cortex-Ms: the library built for a Cortex-M0 (ARMv6-M, where it masks
# interrupts), and tests/bare-metal/concurrent_interrupts.c on it, on the
# BBC micro:bit board under qemu-system-arm (the Cortex-M3's run is a test
# of the cortex-m3 preset); then that test, which must fail, on each form
# with its synchronization planted away: the Cortex-M3's STREX made a plain
# store, and the Cortex-M0's mask made no mask.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

m0_build=$(scratch)
cmake -S . -B "$m0_build" --toolchain cmake/toolchains/arm-none-eabi-cortex-m0.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF \
  -DBOUNDEDSTACK_DEMO=OFF -DBOUNDEDSTACK_INSTALL=OFF -DBOUNDEDSTACK_PRINT_BUFFER=256 >/dev/null
cmake --build "$m0_build"

# The boards' memory; each INCLUDEs the sections from the same folder.
boards=$(scratch)
microbit=tests/bare-metal/microbit.ld
an385=tests/bare-metal/mps2_an385.ld

# Builds the interrupt test for the processor $1 with the linker script $2
# into $3, with the objects or libraries after them.
interrupt_test() {
  local cpu=$1 script=$2 program=$3
  arm-none-eabi-gcc -mcpu="$cpu" -mthumb -O2 -std=c99 -Wall -Wextra -pedantic $CFLAGS \
    -ffunction-sections -fdata-sections -Iinclude -DBOUNDEDSTACK_STATIC \
    tests/bare-metal/concurrent_interrupts.c "${@:4}" -nostartfiles --specs=nosys.specs \
    -Wl,--gc-sections -L tests/bare-metal -T "$script" -o "$program"
}

# Runs a program on the board $1, time counted in instructions (so that
# SysTick lands on every instruction of the main loop's calls in turn).
run_on() {
  timeout 120 qemu-system-arm -M "$1" -nographic -monitor none -icount shift=3 \
    -semihosting-config enable=on,target=native -kernel "$2"
}

interrupt_test cortex-m0 "$microbit" "$boards/m0-test" "$m0_build/libboundedstack.a"
run_on microbit "$boards/m0-test"
echo "Cortex-M0 (micro:bit): the shared stack between SysTick and the main loop, nothing lost"

# The algorithm's sources, from a copy of src/concurrent/ in which `sed`
# changed `file`, built for the processor $1 into objects in $4.
planted_objects() {
  local cpu=$1 file=$2 edit=$3 objects=$4 copy
  copy=$(scratch)
  cp -r src/concurrent "$copy/"
  sed -i "$edit" "$copy/concurrent/$file"
  if cmp -s "src/concurrent/$file" "$copy/concurrent/$file"; then
    echo "could not plant the fault in $file: $edit" >&2
    exit 1
  fi
  for source in concurrent_stack c_face; do
    arm-none-eabi-g++ -mcpu="$cpu" -mthumb -O2 -std=c++17 -fno-exceptions -ffunction-sections \
      -fdata-sections -I"$copy" -Iinclude -Isrc -DBOUNDEDSTACK_STATIC \
      -c "$copy/concurrent/$source.cpp" -o "$objects/$source.o"
  done
}

planted_run() {
  local what=$1 cpu=$2 board=$3 script=$4 objects
  objects=$(scratch)
  planted_objects "$cpu" "${@:5}" "$objects"
  interrupt_test "$cpu" "$script" "$objects/test" "$objects/c_face.o" "$objects/concurrent_stack.o"
  expect_failure "$what" run_on "$board" "$objects/test"
}

planted_run "a Cortex-M3 STREX that always stores" cortex-m3 mps2-an385 \
  "$an385" exclusive_lists.h \
  's|"strex %0, %2, \[%1\]"|"str %2, [%1]\\n\\tmovs %0, #0"|'
planted_run "a Cortex-M0 step with interrupts left unmasked" cortex-m0 microbit \
  "$microbit" masked_lists.h 's|"mrs %0, primask\\n\\tcpsid i"|"mrs %0, primask"|'
