// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared stack's C face: each function calls its C++ counterpart.

#include <stdint.h>
#include <string.h>

#include "boundedstack/boundedstack.h"
#include "boundedstack/concurrent_stack.h"

using boundedstack::ConcurrentSlot;
using boundedstack::ConcurrentStack;

extern "C" {

ConcurrentStack* boundedstack_concurrent_create(int32_t capacity) {
  return boundedstack::createConcurrentStack(capacity);
}

void boundedstack_concurrent_delete(ConcurrentStack* stack) {
  boundedstack::deleteConcurrentStack(stack);
}

// Writes the record first and the slots after it, in separate steps, so no other thread or handler
// may use the stack until this returns. Whatever the caller's array held is overwritten.
void boundedstack_concurrent_init(ConcurrentStack* stack, ConcurrentSlot* slots,
                                  int32_t capacity) {
  *stack = boundedstack::concurrentStackOver(slots, capacity);
  // Goes by the capacity the record holds, not the argument. At 0 the memset is skipped, so a null
  // `slots` never reaches it, and a negative count can't turn into a huge size_t.
  if (stack->capacity_ > 0) {
    memset(slots, 0, static_cast<size_t>(stack->capacity_) * sizeof *slots);
  }
}

bool boundedstack_concurrent_try_push(ConcurrentStack* stack, int32_t value) {
  return boundedstack::tryPush(stack, value);
}

bool boundedstack_concurrent_try_pop(ConcurrentStack* stack, int32_t* out) {
  return boundedstack::tryPop(stack, out);
}

bool boundedstack_concurrent_try_peek(ConcurrentStack* stack, int32_t* out) {
  return boundedstack::tryPeek(stack, out);
}

// Takes no stack and passes null, so the answer can't depend on any one stack.
bool boundedstack_concurrent_is_lock_free(void) {
  return boundedstack::isLockFree(nullptr);
}

}  // extern "C"
