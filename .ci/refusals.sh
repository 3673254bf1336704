#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The refusal settings: the suite with BOUNDEDSTACK_REFUSALS=hook (its hook
# puts a line of its own in every capture, where the message would be, so
# that a refusal the hook is not told of, told out of order, or written as
# well, fails a test) and =none (nothing where the message would be). Then
# a program whose units see another setting than the library's: a unit
# built with the default headers, linked with the hook library beside
# units built with its own settings.h, must not link, at -O0 and -O2; nor
# one built with the hook's settings against a library of the default
# setting; the same units all built with the hook's settings link, and the
# hook is told of each refusal, in order.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

preset refusals-hook
preset refusals-none

hook=build-refusals-hook
default=$(scratch)
cmake -S . -B "$default" -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF \
  -DBOUNDEDSTACK_DEMO=OFF >/dev/null
cmake --build "$default" --target boundedstack >/dev/null

# Builds the program with refuse_full.cpp seeing the headers through the
# include flags $2 and the rest through $3, at -O$1, against the library
# $4; runs it.
program() {
  local out
  out=$(scratch)
  # shellcheck disable=SC2086
  g++ -O"$1" -std=c++11 -Iinclude $2 -c tests/refusals/refuse_full.cpp -o "$out/full.o"
  # shellcheck disable=SC2086
  g++ -O"$1" -std=c++11 -Iinclude $3 -c tests/refusals/refusals_main.cpp -o "$out/main.o"
  g++ "$out/main.o" "$out/full.o" "$4" -o "$out/program"
  "$out/program"
}
for opt in 0 2; do
  program $opt "-I$hook/include" "-I$hook/include" "$hook/libboundedstack.a"
  expect_failure "-O$opt: a unit of the default setting, with the hook library" \
    program $opt "" "-I$hook/include" "$hook/libboundedstack.a"
  expect_failure "-O$opt: units of the hook setting, with a library of the default" \
    program $opt "-I$hook/include" "-I$hook/include" "$default/libboundedstack.a"
done
echo "units and a library of different refusal settings do not link"
