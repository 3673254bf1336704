// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A bounded last-in, first-out stack of signed 32-bit integers that any
// number of threads and interrupt handlers may push to, pop from and peek
// at, all at once, with no lock.
//
// A ConcurrentStack is a small record over an array of `capacity`
// ConcurrentSlots. createConcurrentStack takes both from the heap in one
// block, which deleteConcurrentStack (or a ConcurrentStackPtr) gives back;
// or the caller owns both: concurrentStackOver makes the record over the
// caller's slots, and BOUNDEDSTACK_CONCURRENT_DEFINE (boundedstack.h)
// defines both in static storage. A record and its slots are zero when
// empty, so one in static storage needs no call to set it up. Nothing is
// allocated after createConcurrentStack, nothing is ever written to a
// stream, and no operation throws.
//
// What every operation promises, whatever runs beside it:
// - Linearizable: each takes effect at one instant between its call and
//   its return, so that the calls of all threads together read as some
//   order of single calls, each consistent with the calls that finished
//   before it began. tryPeek, too, answers with a value that was on top at
//   one such instant.
// - A tryPush releases, and a tryPop or tryPeek that answers acquires: what
//   a thread wrote before it pushed a value (the record of an id, say) is
//   visible to the thread that pops or peeks that value.
// - Lock-free where isLockFree says so: a thread or handler that stops in
//   the middle of an operation, for as long as it likes, stops no other;
//   some operation always completes. On a Cortex-M without LDREX and STREX
//   (ARMv6-M, the Cortex-M0 and M0+) each operation masks interrupts for a
//   few instructions instead, and isLockFree says false.
// - A handler of any priority may call every operation, on every
//   processor but ARMv6-M, where the operations mask the interrupts that
//   PRIMASK masks (all but NMI and HardFault).
//
// "Full" under concurrency: a tryPush refuses when no slot is free, and a
// slot that another call holds in flight is not free: a push holds one
// from the moment it takes it until its value is on the stack, and a pop
// from the moment it takes the top value until it gives the slot back.
// Each call holds at most one. So with K callers that may be in a push or
// a pop at one time, a stack of N + K - 1 slots always has room for N
// values: a push is refused only while N or more are held. With one caller
// at a time, `capacity` slots hold `capacity` values, as the plain Stack's
// do. A tryPop refuses only on a stack that holds no value.
//
// No search, print or iteration is offered: a stack that other threads
// change has no contents to speak of between two operations.
//
// The algorithm is in the library, out of line, and the record's fields are
// its own: they are not part of the interface, and callers never read or
// write them. Everything lives in namespace boundedstack, and the calls
// need no qualification: argument-dependent lookup finds
// tryPush(stack, 7) through the ConcurrentStack* or the handle.

#ifndef BOUNDEDSTACK_CONCURRENT_STACK_H_
#define BOUNDEDSTACK_CONCURRENT_STACK_H_

#include <stddef.h>
#include <stdint.h>
// The owning handle where there is a C++ standard library to make it of.
#if defined(__has_include)
#if __has_include(<memory>)
#include <memory>
#define BOUNDEDSTACK_CONCURRENT_HANDLE 1
#endif
#else
#include <memory>
#define BOUNDEDSTACK_CONCURRENT_HANDLE 1
#endif

#include "boundedstack/export.h"

// [[nodiscard]] where the caller's language has it (C++17 on), as stack.h
// defines it, token for token.
#ifndef BOUNDEDSTACK_NODISCARD
#if __cplusplus >= 201703L
#define BOUNDEDSTACK_NODISCARD [[nodiscard]]
#else
#define BOUNDEDSTACK_NODISCARD
#endif
#endif

namespace boundedstack {
inline namespace v2 {

// One slot of a stack's storage: a value, and the link that puts it on
// the stack or among the free slots. Zero is a free slot.
struct ConcurrentSlot {
  int32_t value_;
  uint32_t next_;
};

// The shared stack. Its fields belong to the library's operations; the
// record is zero when empty, whatever the capacity. It must not be copied
// or moved while in use, and is not made with `new` (use
// createConcurrentStack or a ConcurrentStackPtr).
struct ConcurrentStack {
  alignas(8) uint64_t held_;
  alignas(8) uint64_t free_;
  ConcurrentSlot* slots_;
  int32_t capacity_;

  static void* operator new(size_t) = delete;
  static void* operator new[](size_t) = delete;
  static void operator delete(void*) = delete;
  static void operator delete[](void*) = delete;
};

// An empty stack over the caller's `capacity` slots (a negative capacity is
// taken as 0), by value, to be its slots' only user from then on. The
// slots must be zero (as they are in static storage, or after
// value-initialisation) and outlive the record. Nothing is allocated, and
// deleteConcurrentStack must never see it. A constant expression: a
// stack defined with it at namespace scope is ready before any code runs.
BOUNDEDSTACK_NODISCARD constexpr ConcurrentStack concurrentStackOver(
    ConcurrentSlot* slots, int32_t capacity) noexcept {
  return ConcurrentStack{0, 0, slots, capacity < 0 ? 0 : capacity};
}

// A new empty stack with room for `capacity` values, record and slots in
// one block from the heap; null, with nothing allocated, for a negative
// capacity or when the heap refuses.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API ConcurrentStack* createConcurrentStack(
    int32_t capacity) noexcept;

// Gives back a stack from createConcurrentStack; null is ignored. No other
// call may be using the stack, or use it afterwards.
BOUNDEDSTACK_API void deleteConcurrentStack(ConcurrentStack* stack) noexcept;

// Puts `value` on top and returns true; returns false, changing nothing,
// when no slot is free (see "full" above).
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool tryPush(ConcurrentStack* stack,
                                                     int32_t value) noexcept;

// Takes the top value into `*out` and returns true; returns false, with
// `*out` untouched, when the stack holds no value.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool tryPop(ConcurrentStack* stack,
                                                    int32_t* out) noexcept;

// Copies the top value into `*out` and returns true; returns false, with
// `*out` untouched, when the stack holds no value. Changes no value; the
// stack is not const, since on some processors peeking writes the top's
// link back as it was.
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool tryPeek(ConcurrentStack* stack,
                                                     int32_t* out) noexcept;

// Whether the operations on this build are lock-free: true everywhere but
// ARMv6-M (the same answer for every stack).
BOUNDEDSTACK_NODISCARD BOUNDEDSTACK_API bool isLockFree(
    const ConcurrentStack* stack) noexcept;

#ifdef BOUNDEDSTACK_CONCURRENT_HANDLE

// Gives the stack back with deleteConcurrentStack. Cannot fail.
struct ConcurrentStackDeleter {
  void operator()(ConcurrentStack* stack) const noexcept {
    deleteConcurrentStack(stack);
  }
};

// Owns one stack from createConcurrentStack, or none. The threads that
// use the stack must be done with it before the handle goes.
using ConcurrentStackPtr =
    std::unique_ptr<ConcurrentStack, ConcurrentStackDeleter>;

// A handle to createConcurrentStack(capacity): null where that is null.
BOUNDEDSTACK_NODISCARD inline ConcurrentStackPtr makeConcurrentStack(
    int32_t capacity) noexcept {
  return ConcurrentStackPtr(createConcurrentStack(capacity));
}

// The operations on a handle, which must not be null.
BOUNDEDSTACK_NODISCARD inline bool tryPush(const ConcurrentStackPtr& stack,
                                           int32_t value) noexcept {
  return tryPush(stack.get(), value);
}
BOUNDEDSTACK_NODISCARD inline bool tryPop(const ConcurrentStackPtr& stack,
                                          int32_t* out) noexcept {
  return tryPop(stack.get(), out);
}
BOUNDEDSTACK_NODISCARD inline bool tryPeek(const ConcurrentStackPtr& stack,
                                           int32_t* out) noexcept {
  return tryPeek(stack.get(), out);
}
BOUNDEDSTACK_NODISCARD inline bool isLockFree(
    const ConcurrentStackPtr& stack) noexcept {
  return isLockFree(stack.get());
}

#endif  // BOUNDEDSTACK_CONCURRENT_HANDLE

}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_CONCURRENT_STACK_H_
