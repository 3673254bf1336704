// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A bounded last-in, first-out stack of signed 32-bit integers.
//
// A Stack is a plain record that points to an array of `capacity` slots,
// fixed when the stack is made. createStack takes the record and its array
// from the heap; the caller owns both until deleteStack releases them, and
// the pointer is dead afterwards. stackOver makes one over the caller's own
// array, with no heap.
//
// A refused operation is not an error to handle: push on a full stack, and
// pop or peek on an empty one, write "Stack is full\n" or "Stack is empty\n"
// to standard output and change nothing (or, in a library built with
// BOUNDEDSTACK_REFUSALS=hook or none, call boundedstack_on_refusal or do
// nothing); an operation with no value to give returns -1. Emptiness is
// `size` 0, so -1 is also an ordinary value. The try-operations and the
// queries write nothing, ever.
//
// Passing a null pointer or a deleted stack is outside the contract, but
// for deleteStack. A Stack is used by one thread at a time; a stack that
// threads and interrupt handlers share is in concurrent_stack.h.
//
// Everything is in namespace boundedstack, and argument-dependent lookup
// finds push(stack, 7) through the Stack*. The operations but createStack,
// deleteStack and printStack are inline: their bodies, like the record's
// layout, are part of the ABI (docs/abi.md).

#ifndef BOUNDEDSTACK_STACK_H_
#define BOUNDEDSTACK_STACK_H_

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
// Where there is a C++ standard library, its forms too, so that a caller
// has std::int32_t, std::size_t and std::FILE from this header, as it
// always did.
#if defined(__has_include)
#if __has_include(<cstdint>)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#endif
#else
#include <cstddef>
#include <cstdint>
#include <cstdio>
#endif

#include "boundedstack/detail/refusals.h"
#include "boundedstack/detail/search_inline.h"
#include "boundedstack/export.h"

#if __cplusplus >= 201703L
#define BOUNDEDSTACK_NODISCARD [[nodiscard]]
#else
#define BOUNDEDSTACK_NODISCARD
#endif

#if defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER)
#define BOUNDEDSTACK_RESTRICT __restrict
#else
#define BOUNDEDSTACK_RESTRICT
#endif

#if defined(__GNUC__) || defined(__clang__)
#define BOUNDEDSTACK_UNLIKELY(condition) __builtin_expect(!!(condition), 0)
#else
#define BOUNDEDSTACK_UNLIKELY(condition) (condition)
#endif

namespace boundedstack {
inline namespace v2 {

struct Stack {
  int32_t* items;    // capacity slots; slots 0 to size-1 hold the values,
                     // bottom first; the rest are never read
  int32_t capacity;  // number of slots, >= 0; never changes
  int32_t size;      // number of values held, 0 <= size <= capacity
  int32_t topValue;  // items[size - 1] when size > 0, else -1

  // Made by createStack, stackOver or as an aggregate, never by new: `new
  // Stack`, `delete stack` and a std::unique_ptr<Stack> with the default
  // deleter do not compile.
  static void* operator new(size_t) = delete;
  static void* operator new[](size_t) = delete;
  static void operator delete(void*) = delete;
  static void operator delete[](void*) = delete;
};

// An empty stack over the caller's array of `capacity` slots (a negative
// capacity is taken as 0), by value. Allocates nothing; the caller owns the
// record and the array, which must outlive it. Never pass it to deleteStack.
BOUNDEDSTACK_NODISCARD constexpr Stack stackOver(int32_t* items,
                                                 int32_t capacity) noexcept {
  return Stack{items, capacity < 0 ? 0 : capacity, 0, -1};
}

// A new empty stack with room for `capacity` values. Null, with nothing
// left allocated, for a negative capacity or when the heap refuses.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API Stack* createStack(
    int32_t capacity) noexcept;

// Releases the array, then the record, and returns 0. Null is ignored.
BOUNDEDSTACK_API int deleteStack(Stack* stack) noexcept;

// Writes the held values bottom to top to stdout, or to `out`, each as
// printf("%d ") writes it, then "\n". A failed write shows only in the
// stream's ferror.
BOUNDEDSTACK_API void printStack(const Stack* stack);
BOUNDEDSTACK_API void printStack(const Stack* stack, FILE* out);

// The ID of the path the library runs for search and printStack in this
// process ("scalar", "sse2", "neon", "vsx", "zvector" or "avx2"): the
// fastest this processor can run, or the one the environment variable
// BOUNDEDSTACK_PATH names. A static string. Cannot fail.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API const char* activePath() noexcept;

// What the inline operations call in the library: part of the ABI, not for
// callers.
namespace stack_internal {

// A refusal of push, and of pop or peek: write "Stack is full\n" and
// "Stack is empty\n" to stdout, call boundedstack_on_refusal, or do
// nothing, as the library's BOUNDEDSTACK_REFUSALS says.
BOUNDEDSTACK_REFUSALS_BEGIN
BOUNDEDSTACK_API void reportFull();
BOUNDEDSTACK_API void reportEmpty();
BOUNDEDSTACK_REFUSALS_END

// Whether `value` is among the `count` slots from `slots` (count >= 0, any
// alignment); reads no slot outside them and writes nothing.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool holds(const int32_t* slots,
                                                   int32_t count,
                                                   int32_t value);

// holds(slots, count, value) ? value : -1.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API int32_t found(const int32_t* slots,
                                                      int32_t count,
                                                      int32_t value);

}  // namespace stack_internal

// push, pop and peek take the refusal as the rare case, and every
// operation indexes the slots by the size as unsigned (docs/performance.md,
// "push and pop", says why).
BOUNDEDSTACK_REFUSALS_BEGIN

// Puts `value` on top; on a full stack writes "Stack is full\n" and
// changes nothing.
inline void push(Stack* BOUNDEDSTACK_RESTRICT stack, int32_t value) {
  const int32_t size = stack->size;
  if (BOUNDEDSTACK_UNLIKELY(size == stack->capacity)) {
    stack_internal::reportFull();
    return;
  }
  stack->items[static_cast<uint32_t>(size)] = value;
  stack->topValue = value;
  stack->size = size + 1;
}

// Removes the top value; on an empty stack writes "Stack is empty\n" and
// changes nothing.
inline void pop(Stack* BOUNDEDSTACK_RESTRICT stack) {
  const int32_t size = stack->size;
  if (BOUNDEDSTACK_UNLIKELY(size == 0)) {
    stack_internal::reportEmpty();
    return;
  }
  stack->size = size - 1;
  stack->topValue =
      size > 1 ? stack->items[static_cast<uint32_t>(size) - 2U] : -1;
}

// The top value; on an empty stack writes "Stack is empty\n" and returns
// -1. Changes nothing.
BOUNDEDSTACK_NODISCARD inline int32_t peek(const Stack* stack) {
  if (BOUNDEDSTACK_UNLIKELY(stack->size == 0)) {
    stack_internal::reportEmpty();
    return -1;
  }
  return stack->topValue;
}

BOUNDEDSTACK_REFUSALS_END

// Whether the stack holds no value, so that pop and peek would refuse.
BOUNDEDSTACK_NODISCARD inline bool isEmpty(const Stack* stack) noexcept {
  return stack->size == 0;
}

// Whether the stack is full, so that push would refuse.
BOUNDEDSTACK_NODISCARD inline bool isFull(const Stack* stack) noexcept {
  return stack->size == stack->capacity;
}

// push that writes nothing: true when done, false on a full stack, which
// is left as it was.
BOUNDEDSTACK_NODISCARD inline bool tryPush(Stack* BOUNDEDSTACK_RESTRICT stack,
                                           int32_t value) noexcept {
  const int32_t size = stack->size;
  if (size == stack->capacity) {
    return false;
  }
  stack->items[static_cast<uint32_t>(size)] = value;
  stack->topValue = value;
  stack->size = size + 1;
  return true;
}

// pop that writes nothing and hands the value back: true with the top value
// in `*out`; false on an empty stack, with the stack and `*out` untouched.
BOUNDEDSTACK_NODISCARD inline bool tryPop(Stack* BOUNDEDSTACK_RESTRICT stack,
                                          int32_t* out) noexcept {
  const int32_t size = stack->size;
  if (size == 0) {
    return false;
  }
  *out = stack->topValue;
  stack->size = size - 1;
  stack->topValue =
      size > 1 ? stack->items[static_cast<uint32_t>(size) - 2U] : -1;
  return true;
}

// peek that writes nothing: true with the top value in `*out`; false on an
// empty stack, with `*out` untouched.
BOUNDEDSTACK_NODISCARD inline bool tryPeek(const Stack* stack,
                                           int32_t* out) noexcept {
  if (stack->size == 0) {
    return false;
  }
  *out = stack->topValue;
  return true;
}

// The held values, bottom to top, for a range-for: a view into the stack's
// array, valid until the next push or pop.
class HeldValues {
 public:
  constexpr HeldValues(const int32_t* first, const int32_t* last) noexcept
      : first_(first), last_(last) {}
  constexpr const int32_t* begin() const noexcept { return first_; }
  constexpr const int32_t* end() const noexcept { return last_; }
  constexpr int32_t size() const noexcept {
    return static_cast<int32_t>(last_ - first_);
  }

 private:
  const int32_t* first_;
  const int32_t* last_;
};

BOUNDEDSTACK_NODISCARD inline HeldValues held(const Stack* stack) noexcept {
  return HeldValues(stack->items, stack->items + stack->size);
}

inline namespace BOUNDEDSTACK_INLINE_FORM {

// Whether the stack holds `value`, -1 included. Writes nothing and changes
// nothing; values already popped are never found.
BOUNDEDSTACK_NODISCARD inline bool contains(const Stack* stack, int32_t value) {
  const int32_t size = stack->size;
  const int32_t* const items = stack->items;
  if (size <= stack_internal::kInlineSlots) {
    return stack_internal::heldInFew(items, size, value);
  }
  if (items[0] == value) {
    return true;
  }
#ifdef BOUNDEDSTACK_INLINE_VECTORS
  if (size <= stack_internal::kInlineVectorSlots) {
    return stack_internal::heldInRegisters(items + 1, size - 1, value);
  }
#endif
  return stack_internal::holds(items + 1, size - 1, value);
}

// `value` itself when the stack holds it, else -1 (so -1 either way:
// contains tells). Writes nothing and changes nothing.
BOUNDEDSTACK_NODISCARD inline int32_t search(const Stack* stack,
                                             int32_t value) {
  const int32_t size = stack->size;
  const int32_t* const items = stack->items;
  if (size <= stack_internal::kInlineSlots) {
    return stack_internal::heldInFew(items, size, value) ? value : -1;
  }
  if (items[0] == value) {
    return value;
  }
#ifdef BOUNDEDSTACK_INLINE_VECTORS
  if (size <= stack_internal::kInlineVectorSlots) {
    return stack_internal::heldInRegisters(items + 1, size - 1, value) ? value
                                                                       : -1;
  }
#endif
  return stack_internal::found(items + 1, size - 1, value);
}

}  // namespace BOUNDEDSTACK_INLINE_FORM

}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_STACK_H_
