// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The life of a stack: createStack and deleteStack, the unit's only use of
// the heap (heap.h).

#include "boundedstack/stack.h"

#include <stddef.h>
#include <stdint.h>

#include <new>

#include "stack/heap.h"

namespace boundedstack {

inline namespace v2 {

Stack* createStack(int32_t capacity) noexcept {
  if (capacity < 0) {
    return nullptr;
  }
  // The largest array is (2^31 - 1) * 4 bytes, below 2^33: only a size_t
  // narrower than 33 bits can fail to hold its byte count. Written without
  // SIZE_MAX and INT32_MAX, which a C++ compiler with an old C library
  // (avr-libc) may not define, and without if constexpr, for C++11 there.
  constexpr size_t kMostSlots = static_cast<size_t>(-1) / sizeof(int32_t);
  if (kMostSlots < 0x7fffffffUL && static_cast<size_t>(capacity) > kMostSlots) {
    return nullptr;
  }
  void* record = heap::allocate(sizeof(Stack));
  if (record == nullptr) {
    return nullptr;
  }
  // A zero-slot array is never touched, so it is not requested at all: the
  // heap may answer such a request with null.
  int32_t* items = nullptr;
  if (capacity > 0) {
    items = static_cast<int32_t*>(
        heap::allocate(static_cast<size_t>(capacity) * sizeof(int32_t)));
    if (items == nullptr) {
      heap::release(record);
      return nullptr;
    }
  }
  return ::new (record) Stack{items, capacity, 0, -1};
}

int deleteStack(Stack* stack) noexcept {
  if (stack == nullptr) {
    return 0;
  }
  heap::release(stack->items);
  heap::release(stack);
  return 0;
}

}  // namespace v2
}  // namespace boundedstack
