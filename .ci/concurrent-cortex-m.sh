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
# store, and the Cortex-M0's mask made no mask. Then what a push and a pop
# cost on a Cortex-M3: at most 2.5 times the instructions of the plain
# record's through the same face, and at most 300 bytes of code for the
# try-operations; both shown failing on the algorithm built with -O0.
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

# The algorithm's objects, from the folder $1 that holds concurrent/ (src,
# or a copy of it, whose headers come first), built for the processor $2
# with the optimisation $3 into $4.
concurrent_objects() {
  local sources=$1 cpu=$2 level=$3 objects=$4 source
  for source in concurrent_stack c_face; do
    arm-none-eabi-g++ -mcpu="$cpu" -mthumb "$level" -std=c++17 -fno-exceptions -ffunction-sections \
      -fdata-sections -I"$sources" -Iinclude -Isrc -DBOUNDEDSTACK_STATIC \
      -c "$sources/concurrent/$source.cpp" -o "$objects/$source.o"
  done
}

# The algorithm's sources, from planted_copy's tree with src/concurrent/$2
# changed by the edit $3, built for the processor $1 into objects in $4.
planted_objects() {
  local cpu=$1 objects=$4 copy
  copy=$(planted_copy "src/concurrent/$2" "$3")
  concurrent_objects "$copy/src" "$cpu" -O2 "$objects"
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

# The cost on a Cortex-M3: the library built for it, and
# tests/bare-metal/concurrent_cost.c run under -icount, which writes the
# instructions of a push+pop, plain and shared.
m3_build=$(scratch)
cmake -S . -B "$m3_build" --toolchain cmake/toolchains/arm-none-eabi-cortex-m3.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF \
  -DBOUNDEDSTACK_DEMO=OFF -DBOUNDEDSTACK_INSTALL=OFF -DBOUNDEDSTACK_PRINT_BUFFER=256 >/dev/null
cmake --build "$m3_build"

# The shared stack's try-operations and is_lock_free, C++ and C, in the
# program $1: their bytes of code.
try_operation_bytes() {
  local bytes=0 size
  for size in $(arm-none-eabi-nm -C -S "$1" | awk '
    / [Tt] boundedstack::v2::(tryPush|tryPop|tryPeek|isLockFree)\(boundedstack::v2::ConcurrentStack/ ||
    / [Tt] boundedstack_concurrent_(try_push|try_pop|try_peek|is_lock_free)$/ { print $2 }'); do
    bytes=$((bytes + 16#$size))
  done
  echo "$bytes"
}

# Builds the cost program with the objects or libraries after $1, runs it
# and holds what $1 names to its limit: "instructions" or "bytes".
check_cost() {
  local limit=$1 program line plain shared bytes
  program=$(scratch)/cost
  arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -O2 -std=c99 -Wall -Wextra -pedantic $CFLAGS \
    -ffunction-sections -fdata-sections -Iinclude -I"$m3_build/include" -DBOUNDEDSTACK_STATIC \
    tests/bare-metal/concurrent_cost.c tests/bare-metal/cortex_m_startup.c "${@:2}" \
    -nostartfiles --specs=nosys.specs -Wl,--gc-sections -L tests/bare-metal \
    -T "$an385" -o "$program"
  if [[ $limit == instructions ]]; then
    line=$(timeout 60 qemu-system-arm -M mps2-an385 -nographic -monitor none -icount shift=0 \
      -semihosting-config enable=on,target=native -kernel "$program" 2>&1)
    echo "Cortex-M3: $line"
    plain=$(sed -n 's/.*plain \([0-9.]*\),.*/\1/p' <<<"$line")
    shared=$(sed -n 's/.*shared \([0-9.]*\)$/\1/p' <<<"$line")
    awk -v plain="$plain" -v shared="$shared" 'BEGIN {
      if (plain <= 0 || shared <= 0 || shared > 2.5 * plain) {
        printf "a push+pop takes %s instructions, over 2.5 times the plain %s\n", shared, plain
        exit 1 } }' >&2
  else
    bytes=$(try_operation_bytes "$program")
    echo "Cortex-M3: the try-operations take $bytes bytes of code"
    if ((bytes == 0 || bytes > 300)); then
      echo "the try-operations take $bytes bytes of code, over 300" >&2
      return 1
    fi
  fi
}

check_cost instructions "$m3_build/libboundedstack.a"
check_cost bytes "$m3_build/libboundedstack.a"

slow=$(scratch)
concurrent_objects src cortex-m3 -O0 "$slow"
for limit in instructions bytes; do
  expect_failure "the shared stack built with -O0, against its $limit" \
    check_cost "$limit" "$slow/c_face.o" "$slow/concurrent_stack.o" "$m3_build/libboundedstack.a"
done
