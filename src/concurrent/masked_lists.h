// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The lists (links.h) on a Cortex-M without LDREX and STREX (ARMv6-M: the
// Cortex-M0 and M0+), or on an 8-bit AVR, one core: each step of a list runs
// with interrupts masked (PRIMASK set), for a few instructions, and PRIMASK is
// then put back as it was, so that a caller that had masked them already keeps
// them masked. Nothing can come between, so the steps need neither a tag nor a
// retry; but a stopped step would stop every handler, which is why
// kLockFree is false. Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_

#include <stdint.h>

#include "concurrent/links.h"

namespace boundedstack {
namespace concurrent {

constexpr bool kLockFree = false;

// Masks interrupts for its lifetime.
class Masked {
 public:
#if defined(__AVR__)
  // An 8-bit AVR: the global interrupt flag, in SREG, which the asm keeps.
  // cppcheck-suppress uninitMemberVar
  Masked() {
    __asm__ volatile("in %0, __SREG__\n\tcli" : "=r"(state_)::"memory");
  }
  ~Masked() { __asm__ volatile("out __SREG__, %0" ::"r"(state_) : "memory"); }
#else
  // PRIMASK, which the asm keeps.
  // cppcheck-suppress uninitMemberVar
  Masked() {
    __asm__ volatile("mrs %0, primask\n\tcpsid i" : "=r"(state_)::"memory");
  }
  ~Masked() { __asm__ volatile("msr primask, %0" ::"r"(state_) : "memory"); }
#endif
  Masked(const Masked&) = delete;
  Masked& operator=(const Masked&) = delete;

 private:
#if defined(__AVR__)
  uint8_t state_;
#else
  uint32_t state_;
#endif
};

inline uint32_t headIndex(const List& list) {
  return firstIndex(list, static_cast<uint32_t>(*list.head));
}

inline bool unlinkFirst(const List& list, uint32_t* index, int32_t* value) {
  const Masked masked;
  const uint32_t first = headIndex(list);
  if (first >= list.capacity) {
    return false;
  }
  const ConcurrentSlot& slot = list.slots[first];
  *list.head = headWord(list, linkedIndex(first, slot.next_));
  *index = first;
  if (value != nullptr) {
    *value = slot.value_;
  }
  return true;
}

inline void linkFirst(const List& list, uint32_t index) {
  const Masked masked;
  list.slots[index].next_ = linkTo(index, headIndex(list));
  *list.head = headWord(list, index);
}

inline bool readFirst(const List& list, int32_t* value) {
  const Masked masked;
  const uint32_t first = headIndex(list);
  if (first >= list.capacity) {
    return false;
  }
  *value = list.slots[first].value_;
  return true;
}

inline void writeValue(const List& list, uint32_t index, int32_t value) {
  list.slots[index].value_ = value;
}

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_
