// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The lists (links.h) on a Cortex-M without LDREX and STREX (ARMv6-M: the
// Cortex-M0 and M0+), one core: each step of a list runs with interrupts
// masked (PRIMASK set), for a few instructions, and PRIMASK is then put
// back as it was, so that a caller that had masked them already keeps them
// masked. Nothing can come between, so the steps need neither a tag nor a
// retry; but a stopped step would stop every handler, which is why
// kLockFree is false. Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_

#include <cstdint>

#include "concurrent/links.h"

namespace boundedstack {
namespace concurrent {

constexpr bool kLockFree = false;

// Masks interrupts for its lifetime.
class Masked {
 public:
  Masked() {
    __asm__ volatile("mrs %0, primask\n\tcpsid i" : "=r"(primask_)::"memory");
  }
  ~Masked() { __asm__ volatile("msr primask, %0" ::"r"(primask_) : "memory"); }
  Masked(const Masked&) = delete;
  Masked& operator=(const Masked&) = delete;

 private:
  std::uint32_t primask_;
};

inline std::uint32_t headIndex(const List& list) {
  return firstIndex(list, static_cast<std::uint32_t>(*list.head));
}

inline bool unlinkFirst(const List& list, std::uint32_t* index,
                        std::int32_t* value) {
  const Masked masked;
  const std::uint32_t first = headIndex(list);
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

inline void linkFirst(const List& list, std::uint32_t index) {
  const Masked masked;
  list.slots[index].next_ = linkTo(index, headIndex(list));
  *list.head = headWord(list, index);
}

inline bool readFirst(const List& list, std::int32_t* value) {
  const Masked masked;
  const std::uint32_t first = headIndex(list);
  if (first >= list.capacity) {
    return false;
  }
  *value = list.slots[first].value_;
  return true;
}

inline void writeValue(const List& list, std::uint32_t index,
                       std::int32_t value) {
  list.slots[index].value_ = value;
}

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_MASKED_LISTS_H_
