// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared stack's operations over its two lists of slots (links.h), in
// the form the processor allows: a tagged compare-and-swap of 64 bits,
// LDREX and STREX on a Cortex-M, or masked interrupts on one without them.
// A push takes a free slot, writes its value and links it first among the
// held ones; a pop unlinks the first held slot and gives it back to the
// free ones. Its life on the heap is one block, through heap.h.

#include "boundedstack/concurrent_stack.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <new>

#include "concurrent/links.h"
#include "stack/heap.h"

#if defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'M'
#if defined(__ARM_FEATURE_LDREX)
#include "concurrent/exclusive_lists.h"
#else
#include "concurrent/masked_lists.h"
#endif
#elif defined(__AVR__)
#include "concurrent/masked_lists.h"
#else
#include "concurrent/tagged_lists.h"
#endif

namespace boundedstack {
inline namespace v2 {

ConcurrentStack* createConcurrentStack(int32_t capacity) noexcept {
  if (capacity < 0) {
    return nullptr;
  }
  // Only a size_t narrower than 36 bits can fail to hold the block's byte
  // count. Written without SIZE_MAX and INT32_MAX, which a C++ compiler
  // with an old C library (avr-libc) may not define, and without if
  // constexpr, for C++11 there.
  constexpr size_t kMostSlots =
      (static_cast<size_t>(-1) - sizeof(ConcurrentStack)) /
      sizeof(ConcurrentSlot);
  if (kMostSlots < 0x7fffffffUL && static_cast<size_t>(capacity) > kMostSlots) {
    return nullptr;
  }
  const size_t bytes = sizeof(ConcurrentStack) +
                       static_cast<size_t>(capacity) * sizeof(ConcurrentSlot);
  void* block = heap::allocate(bytes);
  if (block == nullptr) {
    return nullptr;
  }
  memset(block, 0, bytes);
  auto* slots = reinterpret_cast<ConcurrentSlot*>(static_cast<char*>(block) +
                                                  sizeof(ConcurrentStack));
  return ::new (block) ConcurrentStack{0, 0, slots, capacity};
}

void deleteConcurrentStack(ConcurrentStack* stack) noexcept {
  heap::release(stack);
}

bool tryPush(ConcurrentStack* stack, int32_t value) noexcept {
  const concurrent::List free = concurrent::freeList(stack);
  uint32_t index = 0;
  if (!concurrent::unlinkFirst(free, &index, nullptr)) {
    return false;
  }
  concurrent::writeValue(free, index, value);
  concurrent::linkFirst(concurrent::heldList(stack), index);
  return true;
}

bool tryPop(ConcurrentStack* stack, int32_t* out) noexcept {
  uint32_t index = 0;
  int32_t value = 0;
  if (!concurrent::unlinkFirst(concurrent::heldList(stack), &index, &value)) {
    return false;
  }
  concurrent::linkFirst(concurrent::freeList(stack), index);
  *out = value;
  return true;
}

bool tryPeek(ConcurrentStack* stack, int32_t* out) noexcept {
  return concurrent::readFirst(concurrent::heldList(stack), out);
}

bool isLockFree(const ConcurrentStack* /*stack*/) noexcept {
  return concurrent::kLockFree;
}

}  // namespace v2
}  // namespace boundedstack
