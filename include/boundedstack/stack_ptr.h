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
//   push(stack, 7);
//
// Every operation but deleteStack takes the handle as it takes a Stack*, and
// does exactly what that does with stack.get(); the handle must not be null.
// Kept apart from stack.h so that C-style callers don't pay for <memory>.

#ifndef BOUNDEDSTACK_STACK_PTR_H_
#define BOUNDEDSTACK_STACK_PTR_H_

#include <cstdint>
#include <cstdio>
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

// The operations of stack.h on a handle, found through argument-dependent
// lookup as they are for a Stack*.
BOUNDEDSTACK_REFUSALS_BEGIN
inline void push(const StackPtr& stack, std::int32_t value) {
  push(stack.get(), value);
}
inline void pop(const StackPtr& stack) { pop(stack.get()); }
BOUNDEDSTACK_NODISCARD inline std::int32_t peek(const StackPtr& stack) {
  return peek(stack.get());
}
BOUNDEDSTACK_REFUSALS_END
BOUNDEDSTACK_NODISCARD inline bool isEmpty(const StackPtr& stack) noexcept {
  return isEmpty(stack.get());
}
BOUNDEDSTACK_NODISCARD inline bool isFull(const StackPtr& stack) noexcept {
  return isFull(stack.get());
}
BOUNDEDSTACK_NODISCARD inline bool tryPush(const StackPtr& stack,
                                           std::int32_t value) noexcept {
  return tryPush(stack.get(), value);
}
BOUNDEDSTACK_NODISCARD inline bool tryPop(const StackPtr& stack,
                                          std::int32_t* out) noexcept {
  return tryPop(stack.get(), out);
}
BOUNDEDSTACK_NODISCARD inline bool tryPeek(const StackPtr& stack,
                                           std::int32_t* out) noexcept {
  return tryPeek(stack.get(), out);
}
BOUNDEDSTACK_NODISCARD inline HeldValues held(const StackPtr& stack) noexcept {
  return held(stack.get());
}
// Of the inline form this unit was built with, as search and contains are.
inline namespace BOUNDEDSTACK_INLINE_FORM {
BOUNDEDSTACK_NODISCARD inline std::int32_t search(const StackPtr& stack,
                                                  std::int32_t value) {
  return search(stack.get(), value);
}
BOUNDEDSTACK_NODISCARD inline bool contains(const StackPtr& stack,
                                            std::int32_t value) {
  return contains(stack.get(), value);
}
}  // namespace BOUNDEDSTACK_INLINE_FORM
inline void printStack(const StackPtr& stack) { printStack(stack.get()); }
inline void printStack(const StackPtr& stack, std::FILE* out) {
  printStack(stack.get(), out);
}

}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_STACK_PTR_H_
