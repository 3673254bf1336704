// A bounded last-in, first-out stack of signed 32-bit integers.
//
// A Stack is a plain record on the heap that points to a separate heap array
// of `capacity` slots. The capacity is fixed when the stack is made: push
// never grows the array. createStack allocates the record and its array, the
// caller owns both, and deleteStack releases them exactly once; the pointer is
// dead afterwards.
//
// Refusals are not errors to handle: an operation that cannot act writes
// "Stack is full\n" or "Stack is empty\n" to standard output and leaves the
// stack unchanged. An operation with no value to give returns -1. Emptiness
// is decided by `size` alone, so -1 is also an ordinary value that can be
// pushed, peeked and popped; a caller that stores -1 tells "no value" from
// "-1 on top" by looking at `size`.
//
// Apart from deleteStack, passing a null pointer or a deleted stack is
// outside the contract. The operations are not thread-safe.
//
// push, pop, peek and search are defined here so that callers can inline
// them; the output they write on refusal lives in stack_output.cpp. Only
// createStack and deleteStack are noexcept: a noexcept function that calls
// printf or std::find needs the C++ runtime's personality routine, and a
// program that uses this unit would then link the C++ runtime for it.

#ifndef BOUNDEDSTACK_STACK_H_
#define BOUNDEDSTACK_STACK_H_

#include <algorithm>
#include <cstdint>

struct Stack {
  std::int32_t* items;    // capacity slots; slots 0 to size-1 hold the values,
                          // bottom first; the rest are never read
  std::int32_t capacity;  // number of slots, >= 0; never changes
  std::int32_t size;      // number of values held, 0 <= size <= capacity
  std::int32_t topValue;  // items[size - 1] when size > 0, else -1
};

// Returns a new empty stack with room for `capacity` values. Returns null and
// leaves nothing allocated when `capacity` is negative or the heap refuses
// either request. Capacity 0 is a valid stack whose array is never touched.
Stack* createStack(std::int32_t capacity) noexcept;

// Releases the array and then the record, and returns 0. A null pointer is
// ignored, so whatever createStack returned can be passed. Cannot fail.
int deleteStack(Stack* stack) noexcept;

// Writes the held values bottom to top to stdout, each in decimal followed
// by a space, then "\n": the bytes of printf("%d ") per value. Has no
// failure result: a failed write shows only in ferror(stdout).
void printStack(const Stack* stack);

// The cold paths of push, pop and peek, out of line: they write the message.
namespace stack_internal {
void reportFull();
void reportEmpty();
}  // namespace stack_internal

// Puts `value` on top. On a full stack writes "Stack is full\n" and leaves the
// stack unchanged.
inline void push(Stack* stack, std::int32_t value) {
  const std::int32_t size = stack->size;
  if (size == stack->capacity) {
    stack_internal::reportFull();
    return;
  }
  stack->items[size] = value;
  stack->topValue = value;
  stack->size = size + 1;
}

// Removes the top value without returning it. On an empty stack writes
// "Stack is empty\n" and leaves the stack unchanged.
inline void pop(Stack* stack) {
  const std::int32_t size = stack->size;
  if (size == 0) {
    stack_internal::reportEmpty();
    return;
  }
  stack->size = size - 1;
  stack->topValue = size > 1 ? stack->items[size - 2] : -1;
}

// Returns the top value. On an empty stack writes "Stack is empty\n" and
// returns -1. Changes nothing.
inline std::int32_t peek(const Stack* stack) {
  if (stack->size == 0) {
    stack_internal::reportEmpty();
    return -1;
  }
  return stack->topValue;
}

// Returns `value` itself when the stack holds it, else -1. Writes nothing and
// changes nothing; values already popped are never found. Cannot fail.
inline std::int32_t search(const Stack* stack, std::int32_t value) {
  const std::int32_t* const bottom = stack->items;
  const std::int32_t* const end = bottom + stack->size;
  return std::find(bottom, end, value) != end ? value : -1;
}

#endif  // BOUNDEDSTACK_STACK_H_
