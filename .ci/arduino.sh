#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The Arduino library: put together by arduino/assemble, holding none of
# the demonstration's sources; its sources compiled by Debian's avr-gcc
# (5.4, no C++ standard library, gnu++11 as the AVR core builds) with every
# warning an error; the example sketch built by arduino-builder for the Uno
# (ATmega328P: 8 bits, an int of 16) and run under simavr, where the three
# lines it writes to the serial port must be the demonstration's.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

libraries=$(scratch)
arduino/assemble "$libraries"
library=$libraries/boundedstack

# Fails unless the library folder $1 holds no program of its own.
no_program() {
  local programs
  programs=$(grep -rlE '^(int|void) main *\(' "$1" || true)
  if [[ -n $programs ]]; then
    printf 'the library holds a program:\n%s\n' "$programs" >&2
    return 1
  fi
  echo "$(basename "$1"): no program in the library"
}
no_program "$library"
planted=$(scratch)
cp -r "$library" "$planted/"
cp demo/main.cpp "$planted/boundedstack/src/"
expect_failure "the demonstration's main.cpp in the library" no_program "$planted/boundedstack"

core=/usr/share/arduino/hardware/arduino/avr
objects=$(scratch)
mapfile -t sources < <(cd "$library/src" && find . -name '*.cpp' | sort)
for source in "${sources[@]}"; do
  avr-g++ -mmcu=atmega328p -std=gnu++11 -Os -fno-exceptions -Wall -Wextra -Wpedantic \
    -Wconversion -Wshadow -Werror -I"$core/cores/arduino" -I"$core/variants/standard" \
    -I"$library/src" -c "$library/src/$source" -o "$objects/$(basename "$source" .cpp).o"
done
echo "avr-g++ $(avr-g++ -dumpversion), gnu++11: ${#sources[@]} sources, no warning"

# Debian's AVR core builds its WString.cpp with avr-gcc 5.4 only with
# DECIMAL_DIG defined.
build=$(scratch)
arduino-builder -compile -hardware /usr/share/arduino-builder -hardware /usr/share/arduino/hardware \
  -tools /usr/bin -libraries "$libraries" -fqbn arduino:avr:uno -build-path "$build" \
  -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=17 \
  "$library/examples/StackDemo/StackDemo.ino" | tail -n 2

# simavr writes each line the serial port carries to standard error, in
# colour, its line feed shown as '.'; the sketch runs on after its lines,
# and is stopped.
serial=$(scratch)/serial.txt
status=0
timeout 3 simavr -m atmega328p -f 16000000 "$build/StackDemo.ino.elf" >/dev/null 2>"$serial" ||
  status=$?
if ((status != 124)); then
  cat "$serial"
  echo "simavr stopped by itself, with status $status" >&2
  exit 1
fi
sed -e 's/\x1b\[[0-9;]*m//g' -e 's/\.$//' "$serial" | cmp - tests/demo/demo-output.txt
echo "StackDemo on the Uno, under simavr: the demonstration's three lines"
