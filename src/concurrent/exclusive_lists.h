// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The lists (links.h) on a Cortex-M with LDREX and STREX (ARMv7-M and
// ARMv8-M), one core. A call loads the head's index exclusively, reads
// what it needs of the first slot, and stores the new index exclusively:
// the store fails if anything came between, since every exception entry
// and return clears the core's exclusive monitor. So an interrupt handler
// that pops and pushes back the same slot between the load and the store,
// which a compare-and-swap would not notice, makes the store fail, and the
// call starts again: no tag is needed, and no interrupt is masked. No store
// comes between a load and its store, since a store may clear the monitor
// too. One core has no other to wait for: no backoff, and no barrier but
// the compiler's. Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_EXCLUSIVE_LISTS_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_EXCLUSIVE_LISTS_H_

#include <stdint.h>

#include "concurrent/links.h"

namespace boundedstack {
namespace concurrent {

constexpr bool kLockFree = true;

// The head's low 32 bits, where LDREX and STREX reach them.
inline uint32_t* headIndexWord(const List& list) {
#if defined(__ARM_BIG_ENDIAN)
  return reinterpret_cast<uint32_t*>(list.head) + 1;
#else
  return reinterpret_cast<uint32_t*>(list.head);
#endif
}

inline uint32_t loadExclusive(uint32_t* word) {
  uint32_t value;
  __asm__ volatile("ldrex %0, [%1]" : "=r"(value) : "r"(word) : "memory");
  return value;
}

// Whether the store took place: nothing came between it and the load.
inline bool storeExclusive(uint32_t* word, uint32_t value) {
  uint32_t failed;
  __asm__ volatile("strex %0, %2, [%1]"
                   : "=&r"(failed)
                   : "r"(word), "r"(value)
                   : "memory");
  return failed == 0;
}

inline void clearExclusive() { __asm__ volatile("clrex" ::: "memory"); }

// Each function copies the list's fields before its first exclusive
// access: the accesses tell the compiler that any memory may change, and
// it would read them again from the List after each.
inline bool unlinkFirst(const List& list, uint32_t* index, int32_t* value) {
  const List local = list;
  uint32_t* word = headIndexWord(local);
  for (;;) {
    const uint32_t first = firstIndex(local, loadExclusive(word));
    if (first >= local.capacity) {
      clearExclusive();
      return false;
    }
    const ConcurrentSlot* slot = &local.slots[first];
    const uint32_t next =
        linkedIndex(first, __atomic_load_n(&slot->next_, __ATOMIC_RELAXED));
    const int32_t read =
        value == nullptr ? 0 : __atomic_load_n(&slot->value_, __ATOMIC_RELAXED);
    if (storeExclusive(word, headWord(local, next))) {
      *index = first;
      if (value != nullptr) {
        *value = read;
      }
      return true;
    }
  }
}

// The link is written before the exclusive load, which then checks that
// the head is still the one the link points past.
inline void linkFirst(const List& list, uint32_t index) {
  const List local = list;
  uint32_t* word = headIndexWord(local);
  ConcurrentSlot* slot = &local.slots[index];
  for (;;) {
    const uint32_t seen = __atomic_load_n(word, __ATOMIC_RELAXED);
    __atomic_store_n(&slot->next_, linkTo(index, firstIndex(local, seen)),
                     __ATOMIC_RELAXED);
    if (loadExclusive(word) != seen) {
      clearExclusive();
      continue;
    }
    if (storeExclusive(word, headWord(local, index))) {
      return;
    }
  }
}

// The value read between an exclusive load of the head and an exclusive
// store of it, unchanged: nothing came between.
inline bool readFirst(const List& list, int32_t* value) {
  const List local = list;
  uint32_t* word = headIndexWord(local);
  for (;;) {
    const uint32_t seen = loadExclusive(word);
    const uint32_t first = firstIndex(local, seen);
    if (first >= local.capacity) {
      clearExclusive();
      return false;
    }
    const int32_t read =
        __atomic_load_n(&local.slots[first].value_, __ATOMIC_RELAXED);
    if (storeExclusive(word, seen)) {
      *value = read;
      return true;
    }
  }
}

inline void writeValue(const List& list, uint32_t index, int32_t value) {
  __atomic_store_n(&list.slots[index].value_, value, __ATOMIC_RELAXED);
}

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_EXCLUSIVE_LISTS_H_
