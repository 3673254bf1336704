// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The lists (links.h) where the processor compares and swaps 64 bits at
// once: x86-64, 32-bit x86 (cmpxchg8b), AArch64, 32-bit ARM (ldrexd and
// strexd), POWER, RISC-V and IBM Z. A head is its first index and a tag,
// its high 32 bits, which every change adds one to. A call reads the
// head, reads what it needs of the first slot, and swaps in the new head
// only if the old one is still there, tag and all: without the tag, a
// slot popped, reused and pushed back between the read and the swap would
// look unchanged, and the swap would link in the stale next index it read
// (the ABA problem). 2^32 changes would have to pass during one call's
// read and swap for the tag to come round again.
//
// The slots' fields are read and written as atomics of their own, with no
// order: a call may read a slot that another call is writing, and throws
// away what it read when its swap fails. The orders that carry a value
// from push to pop are on the heads: a push's swap releases, and a pop's
// read of the head acquires. Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_TAGGED_LISTS_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_TAGGED_LISTS_H_

#include <stdint.h>

#include "concurrent/backoff.h"
#include "concurrent/links.h"

namespace boundedstack {
namespace concurrent {

constexpr bool kLockFree = true;

static_assert(__atomic_always_lock_free(sizeof(uint64_t), nullptr),
              "the lists need a 64-bit compare-and-swap");

// What a change adds to a head: one in its high 32 bits, the tag.
constexpr uint64_t kTagOne = uint64_t{1} << 32;
constexpr uint64_t kTagBits = ~uint64_t{0} << 32;
// The order with which a pop reads a head and swaps it: what it reads of
// the slot, and what the caller reads after it, was written before the
// push that it pops.
constexpr int kTakeOrder = __ATOMIC_ACQUIRE;

inline uint64_t nextHead(const List& list, uint64_t seen, uint32_t index) {
  return ((seen + kTagOne) & kTagBits) | headWord(list, index);
}

// Puts `seen`'s successor `wanted` in the head if it still holds `seen`;
// otherwise `seen` becomes what it holds, read with `failed`.
inline bool swapHead(const List& list, uint64_t* seen, uint64_t wanted,
                     int order, int failed) {
  uint64_t expected = *seen;
  const bool swapped = __atomic_compare_exchange_n(list.head, &expected, wanted,
                                                   true, order, failed);
  *seen = expected;
  return swapped;
}

// What one attempt at a change of the list came to.
enum class Attempt { kDone, kEmpty, kLost };

// One attempt to take the first slot off the list, from the head `*seen`,
// which becomes the head's value when the attempt is lost.
inline Attempt tryUnlink(const List& list, uint64_t* seen, uint32_t* index,
                         int32_t* value) {
  const uint32_t first = firstIndex(list, static_cast<uint32_t>(*seen));
  if (first >= list.capacity) {
    return Attempt::kEmpty;
  }
  ConcurrentSlot* slot = &list.slots[first];
  const uint32_t next =
      linkedIndex(first, __atomic_load_n(&slot->next_, __ATOMIC_RELAXED));
  // The free slots' values are nobody's: a push takes none of them.
  const int32_t read =
      value == nullptr ? 0 : __atomic_load_n(&slot->value_, __ATOMIC_RELAXED);
  if (!swapHead(list, seen, nextHead(list, *seen, next), kTakeOrder,
                kTakeOrder)) {
    return Attempt::kLost;
  }
  *index = first;
  if (value != nullptr) {
    *value = read;
  }
  return Attempt::kDone;
}

// One attempt to put slot `index` first on the list, from the head
// `*seen`, as tryUnlink.
inline Attempt tryLink(const List& list, uint64_t* seen, uint32_t index) {
  const uint32_t first = firstIndex(list, static_cast<uint32_t>(*seen));
  __atomic_store_n(&list.slots[index].next_, linkTo(index, first),
                   __ATOMIC_RELAXED);
  return swapHead(list, seen, nextHead(list, *seen, index), __ATOMIC_RELEASE,
                  __ATOMIC_RELAXED)
             ? Attempt::kDone
             : Attempt::kLost;
}

// The attempts after the first was lost, each after a wait (backoff.h): out of
// line, so that a call that meets no other pays for none of it. Each attempt
// swaps against the head as the lost one before it found it, before the wait,
// so a loser wins only where nobody changed the head while it waited: the
// head's cache line stays with one core while the others wait, and the waits'
// random lengths decide whose turn is next. Read afresh after each wait, the
// head went round more often, and seven threads made 6 to 11 M pairs a second
// on the benchmark's machine, where these make 39 M. The slot taken goes back
// in the return value, so that the caller's index need not live in memory. The
// list comes by value: its fields passed one by one made clang's first attempt
// so short that two threads could take turns at the head without ever losing a
// race, and so without waiting, at a tenth of one thread's rate.
struct Taken {
  bool done;
  uint32_t index;
  int32_t value;
};

// By value, as said above, where cppcheck would take a reference.
// cppcheck-suppress passedByValue
__attribute__((noinline)) inline Taken unlinkContended(List list, uint64_t seen,
                                                       bool withValue) {
  Backoff backoff(static_cast<uint32_t>(seen >> 32));
  Taken taken{false, 0, 0};
  for (;;) {
    backoff.wait();
    const Attempt attempt = tryUnlink(list, &seen, &taken.index,
                                      withValue ? &taken.value : nullptr);
    if (attempt != Attempt::kLost) {
      taken.done = attempt == Attempt::kDone;
      return taken;
    }
  }
}

// cppcheck-suppress passedByValue
__attribute__((noinline)) inline void linkContended(List list, uint64_t seen,
                                                    uint32_t index) {
  Backoff backoff(static_cast<uint32_t>(seen >> 32));
  do {
    backoff.wait();
  } while (tryLink(list, &seen, index) == Attempt::kLost);
}

// Takes the first slot off the list: its index, and its value unless
// `value` is null; false when the list is empty.
inline bool unlinkFirst(const List& list, uint32_t* index, int32_t* value) {
  uint64_t seen = __atomic_load_n(list.head, kTakeOrder);
  const Attempt attempt = tryUnlink(list, &seen, index, value);
  if (attempt != Attempt::kLost) {
    return attempt == Attempt::kDone;
  }
  const Taken taken = unlinkContended(list, seen, value != nullptr);
  *index = taken.index;
  if (value != nullptr) {
    *value = taken.value;
  }
  return taken.done;
}

// Puts slot `index`, which the caller holds, first on the list, releasing
// what the caller wrote before.
inline void linkFirst(const List& list, uint32_t index) {
  uint64_t seen = __atomic_load_n(list.head, __ATOMIC_RELAXED);
  if (tryLink(list, &seen, index) == Attempt::kLost) {
    linkContended(list, seen, index);
  }
}

// The first slot's value, as it was while the head did not change: read
// between two reads of the head that agree, tag and all. False when the
// list is empty.
inline bool readFirst(const List& list, int32_t* value) {
  uint64_t seen = __atomic_load_n(list.head, kTakeOrder);
  for (;;) {
    const uint32_t first = firstIndex(list, static_cast<uint32_t>(seen));
    if (first >= list.capacity) {
      return false;
    }
    // Acquire, so that the second read of the head comes after it.
    const int32_t read =
        __atomic_load_n(&list.slots[first].value_, __ATOMIC_ACQUIRE);
    const uint64_t again = __atomic_load_n(list.head, kTakeOrder);
    if (again == seen) {
      *value = read;
      return true;
    }
    seen = again;
  }
}

// Writes the value of slot `index`, which the caller holds.
inline void writeValue(const List& list, uint32_t index, int32_t value) {
  __atomic_store_n(&list.slots[index].value_, value, __ATOMIC_RELAXED);
}

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_TAGGED_LISTS_H_
