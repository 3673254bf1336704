#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Programs whose units see stack.h differently: one unit asks by search and
# one by contains, one of them built with vector registers and the other
# without (x86-64 with and without BOUNDEDSTACK_SCALAR_SEARCH, against
# build/'s library; 32-bit ARM with and without -mfpu=neon, against
# build-armhf/'s, under qemu-arm), each way round, at -O0 and -O2, linked in
# both orders. Every answer must be right at every count from 1 to 70, and
# no inline function of a form may be defined by both units. The check must
# fail on the header with its two forms under one name, as 2.1.0 had them.
# And units built with the headers of 2.0.0, 2.1.0 and 2.2.0, whose inline
# bodies call the library as they did then, get every answer right from
# this library.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"
needs_preset armhf

# The inline functions of a form that the object $1 defines, by name: at
# -O0 each unit keeps them as symbols.
form_symbols() {
  nm -C --defined-only "$1" | grep -o 'boundedstack::.*::inline_[a-z0-9_]*::.*' | sort -u
}

# Builds and runs every mix with the compiler command $1 (a string), the
# flags $2 and $3 of the two forms, the library $4 and the emulator $5 (a
# string, or empty), taking the headers from $6; fails on any wrong answer
# and on any inline function of a form that both units define.
check_mixes() {
  local compile=$1 with=$2 without=$3 library=$4 emulator=$5 include=$6
  local out opt search_flags contains_flags order objects answer shared
  out=$(scratch)
  for opt in -O0 -O2; do
    for forms in "$with|$without" "$without|$with"; do
      search_flags=${forms%%|*}
      contains_flags=${forms##*|}
      # shellcheck disable=SC2086
      $compile $opt -std=c++11 -I"$include" $search_flags -c tests/mixed/ask_search.cpp -o "$out/s.o"
      # shellcheck disable=SC2086
      $compile $opt -std=c++11 -I"$include" $contains_flags -c tests/mixed/ask_contains.cpp -o "$out/c.o"
      # shellcheck disable=SC2086
      $compile $opt -std=c++11 -I"$include" -Iinclude -c tests/mixed/mixed_main.cpp -o "$out/m.o"
      # No function of one form in both units: else the linker keeps one
      # unit's copy for both, and a unit built without vectors may run
      # vector code, whatever the answers.
      shared=$(comm -12 <(form_symbols "$out/s.o") <(form_symbols "$out/c.o"))
      if [ -n "$shared" ]; then
        printf '%s\n' "$shared"
        echo "$opt: search built with '${search_flags:-nothing}' and contains with" \
          "'${contains_flags:-nothing}' define these inline functions alike" >&2
        return 1
      fi
      for order in "s c" "c s"; do
        objects=("$out/m.o")
        for unit in $order; do objects+=("$out/$unit.o"); done
        # shellcheck disable=SC2086
        $compile "${objects[@]}" "$library" -o "$out/mixed"
        # shellcheck disable=SC2086
        if ! answer=$($emulator "$out/mixed"); then
          printf '%s\n' "$answer" | tail -n 20
          echo "$opt, search built with '${search_flags:-nothing}', contains with" \
            "'${contains_flags:-nothing}', linked as $order: wrong answers" >&2
          return 1
        fi
      done
    done
  done
  echo "$compile: every mix of '$with' and '${without:-nothing}' answers right"
}

check_mixes g++ -DBOUNDEDSTACK_SCALAR_SEARCH "" build/libboundedstack.a "" include
armhf="clang++ --target=arm-linux-gnueabihf -march=armv7-a -mfloat-abi=hard"
check_mixes "$armhf" -mfpu=neon -mfpu=vfpv3-d16 build-armhf/libboundedstack.a \
  "qemu-arm -L /usr/arm-linux-gnueabihf" include

# The header with its two forms under one name, as 2.1.0 had them.
old=$(scratch)
cp -r include/boundedstack "$old/"
forms=boundedstack/detail/search_inline.h
sed -i 's/^#define BOUNDEDSTACK_INLINE_FORM inline_scalar$/#define BOUNDEDSTACK_INLINE_FORM inline_vectors16/' \
  "$old/$forms"
if cmp -s "include/$forms" "$old/$forms"; then
  echo "cannot take the names of the two forms out of $forms" >&2
  exit 1
fi
expect_failure "the two forms under one name" \
  check_mixes g++ -DBOUNDEDSTACK_SCALAR_SEARCH "" build/libboundedstack.a "" "$old"

# The headers of the release $1 (2.x.0), from the newest commit whose
# version.h names it, into the folder $2.
release_headers() {
  local minor=${1#2.} commit
  minor=${minor%.0}
  for commit in $(git log --format=%H -- include/boundedstack/version.h); do
    if git show "$commit:include/boundedstack/version.h" |
      grep -q "^#define BOUNDEDSTACK_VERSION_MINOR $minor$"; then
      git archive "$commit" include | tar -x -C "$2"
      return
    fi
  done
  echo "no commit of $1 in this clone's history" >&2
  return 1
}
for release in 2.0.0 2.1.0 2.2.0; do
  headers=$(scratch)
  release_headers "$release" "$headers"
  out=$(scratch)
  g++ -O2 -std=c++11 -I"$headers/include" -c tests/mixed/ask_search.cpp -o "$out/s.o"
  # 2.0.0 had no contains: that unit takes this tree's header.
  contains_headers=$headers/include
  grep -q 'contains(' "$headers/include/boundedstack/stack.h" || contains_headers=include
  g++ -O2 -std=c++11 -I"$contains_headers" -c tests/mixed/ask_contains.cpp -o "$out/c.o"
  g++ -O2 -std=c++11 -Iinclude -c tests/mixed/mixed_main.cpp -o "$out/m.o"
  g++ "$out/m.o" "$out/s.o" "$out/c.o" build/libboundedstack.a -o "$out/mixed"
  "$out/mixed" | tail -n 1
  echo "search built with $release's header, and this library: every answer right"
done
