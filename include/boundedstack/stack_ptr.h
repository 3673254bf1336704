// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// An owning handle to a Stack for C++ callers: a std::unique_ptr whose
// deleter calls deleteStack, so that the stack is released exactly once on
// every path out of its scope, and never by hand.
//
//   const boundedstack::StackPtr stack = boundedstack::makeStack(8);
//   if (stack == nullptr) {
//     // a negative capacity, or no memory
//   }
//   push(stack.get(), 7);
//
// Kept apart from stack.h so that C-style callers don't pay for <memory>.

#ifndef BOUNDEDSTACK_STACK_PTR_H_
#define BOUNDEDSTACK_STACK_PTR_H_

#include <cstdint>
#include <memory>

#include "boundedstack/stack.h"

namespace boundedstack {
inline namespace v2 {

// Releases the stack with deleteStack. Cannot fail.
struct StackDeleter {
  void operator()(Stack* stack) const noexcept { deleteStack(stack); }
};

// Owns one Stack, or none.
using StackPtr = std::unique_ptr<Stack, StackDeleter>;

// Returns a handle to createStack(capacity). Where createStack returns null,
// the handle is null and nothing is allocated. Throws nothing.
BOUNDEDSTACK_NODISCARD inline StackPtr makeStack(
    std::int32_t capacity) noexcept {
  return StackPtr(createStack(capacity));
}

}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_STACK_PTR_H_
