#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared stack under threads: the library and its threaded suites
# built with ThreadSanitizer (the tsan preset) and run; then each of the
# faults those suites exist for, planted in a copy of the algorithm, must
# make them fail:
# - no synchronization (a head written back, not compared and swapped):
#   values lost and doubled, in the stress suite;
# - a tag of 4 bits, and no tag: the ABA case, in the stress suite;
# - a pop's read of the head relaxed where it must acquire: a race on an
#   id's record, which ThreadSanitizer reports. Without it nothing here
#   shows this fault: x86-64 keeps loads in order whatever the program
#   asks, and qemu-user runs the weaker processors on this one's order;
# - no synchronization again, in the linearizability check;
# - the waits after a lost race seeded from the frame alone, which left one
#   thread behind for a whole run: the seed's suite.
# A peek that does not read the head again after the value is not among
# them: it answers wrong only when a push stops between writing its value
# and linking it while another call pops, which four threads of three
# calls almost never do.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

concurrent_suites='Concurrent|Threads/|Linearizability'
cmake --preset tsan --fresh >/dev/null
cmake --build build-tsan --target boundedstack-concurrent-tests boundedstack-concurrent-heap-tests \
  boundedstack-concurrent-c-test
suite ctest --test-dir build-tsan -R "$concurrent_suites" --output-on-failure --no-tests=error

# Builds the threaded suites against planted_copy's tree, in which `sed`
# changed src/concurrent/$1 with $2, with the compiler and flags given,
# into $3.
planted_build() {
  local binary=$3 copy
  copy=$(planted_copy "src/concurrent/$1" "$2")
  "${@:4}" -std=c++17 -O2 -g -I"$copy/src" -Iinclude -Isrc -DBOUNDEDSTACK_STATIC \
    "$copy/src/concurrent/concurrent_stack.cpp" src/stack/heap.cpp \
    tests/concurrent/stress_test.cpp tests/concurrent/linearizability_test.cpp \
    -lgtest_main -lgtest -pthread -o "$binary"
}

# Runs the planted build's suites, $2 a filter of them, which must fail.
# A race shows when threads meet in the wrong place, which a run may miss:
# each gets five runs, and the check fails if any does.
planted() {
  local what=$1 filter=$2 binary
  binary=$(scratch)/suites
  planted_build "${@:3}" "$binary" "${planted_compiler[@]}"
  expect_failure "$what" "$binary" --gtest_brief=1 --gtest_filter="$filter" --gtest_repeat=5 \
    --gtest_break_on_failure
}

planted_compiler=(g++)
# The swap made a plain store of the new head.
no_synchronization='s|^  const bool swapped = __atomic_compare_exchange_n(list.head, &expected, wanted,$|  __atomic_store_n(list.head, wanted, __ATOMIC_RELAXED); const bool swapped = true; (void)(order + failed, expected,|'
planted "no synchronization" '*TokensTest*:*IdPoolTest*' tagged_lists.h "$no_synchronization"
planted "a tag of 4 bits" '*TokensTest*:*IdPoolTest*' tagged_lists.h \
  's|kTagOne = uint64_t{1} << 32;|kTagOne = uint64_t{1} << 60;|'
planted "no tag" '*TokensTest*:*IdPoolTest*' tagged_lists.h \
  's|kTagOne = uint64_t{1} << 32;|kTagOne = 0;|'
planted "no synchronization, in recorded histories" '*Linearizability*' tagged_lists.h \
  "$no_synchronization"
planted_compiler=(clang++ -fsanitize=thread)
planted "a relaxed read of the head where a pop must acquire" '*IdPoolTest*' tagged_lists.h \
  's|kTakeOrder = __ATOMIC_ACQUIRE;|kTakeOrder = __ATOMIC_RELAXED;|'

# The seed's suite against a copy of backoff.h whose seed is the frame's
# address alone: the same waits for every call of a thread, and seeds of
# threads that differ only high up.
seed_copy=$(planted_copy src/concurrent/backoff.h \
  's|^inline uint32_t backoffSeed(uintptr_t frame, uint32_t salt) {$|&\n  return static_cast<uint32_t>(frame >> 4) \| 1 \| (salt \& 0);|')
g++ -std=c++17 -O2 -I"$seed_copy/src" -Iinclude tests/concurrent/backoff_test.cpp \
  -lgtest_main -lgtest -pthread -o "$seed_copy/suite"
expect_failure "waits seeded from the frame alone" "$seed_copy/suite" --gtest_brief=1
