// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The life of a stack: createStack and deleteStack, the unit's only use of
// the heap (heap.h).

#include "boundedstack/stack.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "stack/heap.h"

namespace boundedstack {

inline namespace v2 {

Stack* createStack(std::int32_t capacity) noexcept {
  if (capacity < 0) {
    return nullptr;
  }
  // The largest array is (2^31 - 1) * 4 bytes, below 2^33: only a size_t
  // narrower than 33 bits can fail to hold its byte count.
  if constexpr (SIZE_MAX / sizeof(std::int32_t) < INT32_MAX) {
    if (static_cast<std::size_t>(capacity) > SIZE_MAX / sizeof(std::int32_t)) {
      return nullptr;
    }
  }
  void* record = heap::allocate(sizeof(Stack));
  if (record == nullptr) {
    return nullptr;
  }
  // A zero-slot array is never touched, so it is not requested at all: the
  // heap may answer such a request with null.
  std::int32_t* items = nullptr;
  if (capacity > 0) {
    items = static_cast<std::int32_t*>(heap::allocate(
        static_cast<std::size_t>(capacity) * sizeof(std::int32_t)));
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
