// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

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
// pushed, peeked and popped. A caller that wants to know before it acts asks
// isEmpty, isFull and contains, which write nothing and answer for -1 too.
//
// Apart from deleteStack, passing a null pointer or a deleted stack is
// outside the contract. The operations are not thread-safe.
//
// Everything lives in namespace boundedstack. Calls need no qualification,
// since argument-dependent lookup finds push(stack, 7) through the Stack*;
// only the type and createStack do. The inline namespace (v2) follows the
// major version, so that objects built against different major versions
// never link together by mistake.
//
// push, pop, peek, search and the queries are defined here so that callers
// can inline them: the record's layout and their bodies are compiled into
// every caller, and are part of the ABI. What they hand to the library (the
// messages they write on refusal, and the bulk of a long search) is out of
// line, in stack_internal. Only what calls nothing that can write is
// noexcept: a noexcept function that calls printf needs the C++ runtime's
// personality routine, and a program that uses this unit would then link the
// C++ runtime for it.

#ifndef BOUNDEDSTACK_STACK_H_
#define BOUNDEDSTACK_STACK_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "boundedstack/export.h"

// The library's settings that change what callers compile, written by its
// build and installed with this header; a tree of the sources alone has
// none, and the defaults hold.
#if defined(__has_include)
#if __has_include("boundedstack/settings.h")
#include "boundedstack/settings.h"
#endif
#endif

// [[nodiscard]] where the caller's language has it (C++17 on).
#if __cplusplus >= 201703L
#define BOUNDEDSTACK_NODISCARD [[nodiscard]]
#else
#define BOUNDEDSTACK_NODISCARD
#endif

// On the record's pointer in push and pop: the record and its array never
// overlap, so a store into the array cannot change `size` or `capacity`,
// and a caller's loop of pushes may keep them in registers. A qualifier on
// a parameter itself is not part of the function's type.
#if defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER)
#define BOUNDEDSTACK_RESTRICT __restrict
#else
#define BOUNDEDSTACK_RESTRICT
#endif

namespace boundedstack {
inline namespace v2 {

struct Stack {
  std::int32_t* items;    // capacity slots; slots 0 to size-1 hold the values,
                          // bottom first; the rest are never read
  std::int32_t capacity;  // number of slots, >= 0; never changes
  std::int32_t size;      // number of values held, 0 <= size <= capacity
  std::int32_t topValue;  // items[size - 1] when size > 0, else -1

  // A Stack comes from createStack and goes back through deleteStack (or a
  // StackPtr), or is a value made by stackOver or as an aggregate, in
  // automatic or static storage: `new Stack`, `delete stack`, and a
  // std::unique_ptr<Stack> with the default deleter, do not compile. The
  // record stays an aggregate of the same layout.
  static void* operator new(std::size_t) = delete;
  static void* operator new[](std::size_t) = delete;
  static void operator delete(void*) = delete;
  static void operator delete[](void*) = delete;
};

// An empty stack over the caller's array of `capacity` slots (a negative
// capacity is taken as 0), by value: nothing is allocated, and the caller
// owns the record and the array, which must outlive it. Never hand its
// address to deleteStack.
BOUNDEDSTACK_NODISCARD constexpr Stack stackOver(
    std::int32_t* items, std::int32_t capacity) noexcept {
  return Stack{items, capacity < 0 ? 0 : capacity, 0, -1};
}

// Returns a new empty stack with room for `capacity` values. Returns null and
// leaves nothing allocated when `capacity` is negative or the heap refuses
// either request. Capacity 0 is a valid stack whose array is never touched.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API Stack* createStack(
    std::int32_t capacity) noexcept;

// Releases the array and then the record, and returns 0. A null pointer is
// ignored, so whatever createStack returned can be passed. Cannot fail.
BOUNDEDSTACK_API int deleteStack(Stack* stack) noexcept;

// Writes the held values bottom to top to stdout, each in decimal followed
// by a space, then "\n": the bytes of printf("%d ") per value. Has no
// failure result: a failed write shows only in ferror(stdout).
BOUNDEDSTACK_API void printStack(const Stack* stack);

// The same bytes to `out`, through its own buffer; a failed write shows only
// in ferror(out). `out` must be open for writing.
BOUNDEDSTACK_API void printStack(const Stack* stack, std::FILE* out);

// What the inline operations call in the library. Not for callers, but part
// of the ABI, since every caller's inlined push, pop, peek and search calls
// them.
namespace stack_internal {

// The cold paths of push, pop and peek: each writes its message to stdout.
BOUNDEDSTACK_API void reportFull();
BOUNDEDSTACK_API void reportEmpty();

// Whether `value` is among the `count` slots from `slots` (count >= 0, any
// alignment), compared many at a time where the processor can; no slot
// outside them is read. Writes nothing. The bulk of search and contains:
// every inline body of 2.x calls it with this contract.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool holds(const std::int32_t* slots,
                                                   std::int32_t count,
                                                   std::int32_t value);

// holds(slots, count, value) ? value : -1, with holds's contract: what
// search hands its answer to, as it is.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API std::int32_t found(
    const std::int32_t* slots, std::int32_t count, std::int32_t value);

// The held values that search and contains compare one by one, inline: for
// so few, a call costs more than the comparisons.
constexpr std::int32_t kInlineSlots = 4;

// Where the compiler has 16-byte vectors (GCC and clang, with SSE2, NEON
// or the z13 vector facility), they also compare up to kInlineVectorSlots
// held values inline, four at a time, with no loop. A library built
// without vectors defines BOUNDEDSTACK_SCALAR_SEARCH in settings.h.
// POWER's VSX is left to the library: clang gives comparisons of these
// vectors there a meaning of its own unless told
// -faltivec-src-compat=gcc, which a caller's build cannot be asked for.
//
// The two forms have names of their own, BOUNDEDSTACK_INLINE_FORM (an
// inline namespace each, here and for search and contains), so that in a
// program whose units see this header differently (one built with
// -mfpu=neon and one without, or one with BOUNDEDSTACK_SCALAR_SEARCH) each
// unit runs the form it was built with, whichever copy of each inline
// function the linker keeps: a unit built without vectors never runs
// vector code.
#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&      \
    (defined(__GNUC__) || defined(__clang__)) && \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VX__))
#define BOUNDEDSTACK_INLINE_VECTORS 1
#define BOUNDEDSTACK_INLINE_FORM inline_vectors16
#else
#define BOUNDEDSTACK_INLINE_FORM inline_scalar
#endif
inline namespace BOUNDEDSTACK_INLINE_FORM {

#ifdef BOUNDEDSTACK_INLINE_VECTORS

constexpr std::int32_t kInlineVectorSlots = 64;

using Lanes = std::int32_t __attribute__((vector_size(16)));

// Compare results, all ones where a lane equals, ORed as unsigned lanes:
// GCC makes an OR of signed ones into a blend, three instructions more.
using LaneMatches = std::uint32_t __attribute__((vector_size(16)));

inline Lanes loadLanes(const std::int32_t* slot) {
  Lanes lanes;
  __builtin_memcpy(&lanes, slot, sizeof lanes);
  return lanes;
}

inline bool anyLane(Lanes matches) {
#ifdef __SSE2__
  // One instruction gathers the lanes' top bits.
  using Bytes = char __attribute__((vector_size(16)));
  return __builtin_ia32_pmovmskb128(reinterpret_cast<Bytes>(matches)) != 0;
#else
  unsigned long long halves[2];
  __builtin_memcpy(halves, &matches, sizeof halves);
  return (halves[0] | halves[1]) != 0;
#endif
}

// kRegisters registers' worth from `slot` on (a power of two), each
// compared with `wanted`, ORed in pairs: unrolled by its form, at every
// level of optimization.
template <std::ptrdiff_t kRegisters>
inline LaneMatches equalLanes(const std::int32_t* slot, Lanes wanted) {
  return equalLanes<kRegisters / 2>(slot, wanted) |
         equalLanes<kRegisters / 2>(slot + 2 * kRegisters, wanted);
}

template <>
inline LaneMatches equalLanes<1>(const std::int32_t* slot, Lanes wanted) {
  return reinterpret_cast<LaneMatches>(loadLanes(slot) == wanted);
}

// Whether `value` is in slots 1 to size-1, for kInlineSlots < size <=
// kInlineVectorSlots: the first and the last registers' worth, which
// reach them all while size <= 9; beyond, as few whole registers from
// slot 5 up as reach the last, taken 8, 4, 2 and 1 at a time by the bits
// of their count. No loop. Always inlined: GCC at -O2 would otherwise
// call it, at the cost of the call it saves.
__attribute__((always_inline)) inline bool heldInVectors(
    const std::int32_t* items, std::int32_t size, std::int32_t value) {
  const Lanes wanted = Lanes{} + value;
  LaneMatches matches = equalLanes<1>(items + 1, wanted) |
                        equalLanes<1>(items + size - 4, wanted);
  if (size <= 9) {
    return anyLane(reinterpret_cast<Lanes>(matches));
  }
  const std::int32_t registers = (size - 6) / 4;
  const std::int32_t* slot = items + 5;
  if ((registers & 8) != 0) {
    matches |= equalLanes<8>(slot, wanted);
    slot += 32;
  }
  if ((registers & 4) != 0) {
    matches |= equalLanes<4>(slot, wanted);
    slot += 16;
  }
  if ((registers & 2) != 0) {
    matches |= equalLanes<2>(slot, wanted);
    slot += 8;
  }
  if ((registers & 1) != 0) {
    matches |= equalLanes<1>(slot, wanted);
  }
  return anyLane(reinterpret_cast<Lanes>(matches));
}

#endif  // BOUNDEDSTACK_INLINE_VECTORS

// Whether `value` is in slots 0 to size-1, for 0 <= size <= kInlineSlots:
// one by one, the bottom first.
inline bool heldInFew(const std::int32_t* items, std::int32_t size,
                      std::int32_t value) {
  return (size > 0 && items[0] == value) || (size > 1 && items[1] == value) ||
         (size > 2 && items[2] == value) || (size > 3 && items[3] == value);
}

}  // namespace BOUNDEDSTACK_INLINE_FORM
}  // namespace stack_internal

// Puts `value` on top. On a full stack writes "Stack is full\n" and leaves the
// stack unchanged.
inline void push(Stack* BOUNDEDSTACK_RESTRICT stack, std::int32_t value) {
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
inline void pop(Stack* BOUNDEDSTACK_RESTRICT stack) {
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
BOUNDEDSTACK_NODISCARD inline std::int32_t peek(const Stack* stack) {
  if (stack->size == 0) {
    stack_internal::reportEmpty();
    return -1;
  }
  return stack->topValue;
}

// Whether the stack holds no value (`size` is 0). Writes nothing.
BOUNDEDSTACK_NODISCARD inline bool isEmpty(const Stack* stack) noexcept {
  return stack->size == 0;
}

// Whether a push would be refused (`size` is `capacity`). Writes nothing.
BOUNDEDSTACK_NODISCARD inline bool isFull(const Stack* stack) noexcept {
  return stack->size == stack->capacity;
}

// Puts `value` on top and returns true; on a full stack returns false and
// leaves it unchanged. Writes nothing, either way.
BOUNDEDSTACK_NODISCARD inline bool tryPush(Stack* BOUNDEDSTACK_RESTRICT stack,
                                           std::int32_t value) noexcept {
  const std::int32_t size = stack->size;
  if (size == stack->capacity) {
    return false;
  }
  stack->items[size] = value;
  stack->topValue = value;
  stack->size = size + 1;
  return true;
}

// Removes the top value into `*out` and returns true; on an empty stack
// returns false and leaves the stack and `*out` untouched. Writes nothing,
// either way.
BOUNDEDSTACK_NODISCARD inline bool tryPop(Stack* BOUNDEDSTACK_RESTRICT stack,
                                          std::int32_t* out) noexcept {
  const std::int32_t size = stack->size;
  if (size == 0) {
    return false;
  }
  *out = stack->topValue;
  stack->size = size - 1;
  stack->topValue = size > 1 ? stack->items[size - 2] : -1;
  return true;
}

// Copies the top value into `*out` and returns true; on an empty stack
// returns false and leaves `*out` untouched. Changes nothing and writes
// nothing.
BOUNDEDSTACK_NODISCARD inline bool tryPeek(const Stack* stack,
                                           std::int32_t* out) noexcept {
  if (stack->size == 0) {
    return false;
  }
  *out = stack->topValue;
  return true;
}

// The held values, bottom to top, for a range-for: a view into the stack's
// array, valid until the next push or pop. Allocates nothing.
class HeldValues {
 public:
  constexpr HeldValues(const std::int32_t* first,
                       const std::int32_t* last) noexcept
      : first_(first), last_(last) {}
  constexpr const std::int32_t* begin() const noexcept { return first_; }
  constexpr const std::int32_t* end() const noexcept { return last_; }
  constexpr std::int32_t size() const noexcept {
    return static_cast<std::int32_t>(last_ - first_);
  }

 private:
  const std::int32_t* first_;
  const std::int32_t* last_;
};

BOUNDEDSTACK_NODISCARD inline HeldValues held(const Stack* stack) noexcept {
  return HeldValues(stack->items, stack->items + stack->size);
}

// search and contains run the inline form this unit was built with: an
// inline namespace of each form's own.
inline namespace BOUNDEDSTACK_INLINE_FORM {

// Whether the stack holds `value`, -1 included. Writes nothing and changes
// nothing; values already popped are never found. Cannot fail.
BOUNDEDSTACK_NODISCARD inline bool contains(const Stack* stack,
                                            std::int32_t value) {
  const std::int32_t size = stack->size;
  const std::int32_t* const items = stack->items;
  if (size <= stack_internal::kInlineSlots) {
    return stack_internal::heldInFew(items, size, value);
  }
  // The bottom slot alone first, so that a value found there costs one
  // comparison; then the rest, inline or in the library.
  if (items[0] == value) {
    return true;
  }
#ifdef BOUNDEDSTACK_INLINE_VECTORS
  if (size <= stack_internal::kInlineVectorSlots) {
    return stack_internal::heldInVectors(items, size, value);
  }
#endif
  return stack_internal::holds(items + 1, size - 1, value);
}

// Returns `value` itself when the stack holds it, else -1: for -1 the answer
// is -1 either way (contains tells). Writes nothing and changes nothing.
// Cannot fail.
BOUNDEDSTACK_NODISCARD inline std::int32_t search(const Stack* stack,
                                                  std::int32_t value) {
  const std::int32_t size = stack->size;
  const std::int32_t* const items = stack->items;
  if (size <= stack_internal::kInlineSlots) {
    return stack_internal::heldInFew(items, size, value) ? value : -1;
  }
  if (items[0] == value) {
    return value;
  }
#ifdef BOUNDEDSTACK_INLINE_VECTORS
  if (size <= stack_internal::kInlineVectorSlots) {
    return stack_internal::heldInVectors(items, size, value) ? value : -1;
  }
#endif
  // The library's answer is handed back as it is: no register has to keep
  // `value` across the call.
  return stack_internal::found(items + 1, size - 1, value);
}

}  // namespace BOUNDEDSTACK_INLINE_FORM

}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_STACK_H_
