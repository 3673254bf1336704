/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The C face of boundedstack: the same bounded stack of signed 32-bit
 * integers, for C99 and later, and for any language that calls C.
 *
 * boundedstack_stack is the C++ boundedstack::Stack: the same record, with
 * the same fields in the same places, so that a pointer passes between C
 * and C++ code unchanged. Each function here calls its C++ counterpart and
 * does exactly what it does, bytes written and values returned alike: a
 * refused push, pop or peek writes "Stack is full\n" or "Stack is empty\n"
 * to standard output (or, in a library built with BOUNDEDSTACK_REFUSALS=hook
 * or none, calls boundedstack_on_refusal or does nothing), and an operation
 * with no value to give returns -1.
 * The try-operations and the queries write nothing, ever.
 *
 * A stack comes from boundedstack_create, which allocates the record and
 * its array, and goes back through boundedstack_delete; or it lives in the
 * caller's storage, over the caller's array, from boundedstack_over or
 * BOUNDEDSTACK_DEFINE, and is never passed to boundedstack_delete. Apart
 * from boundedstack_delete, passing a null pointer is outside the contract.
 * A boundedstack_stack is used by one thread at a time; the shared stack at
 * the end of this header, boundedstack_concurrent, is for threads and
 * interrupt handlers. */

#ifndef BOUNDEDSTACK_BOUNDEDSTACK_H_
#define BOUNDEDSTACK_BOUNDEDSTACK_H_

#include "boundedstack/export.h"

/* The C headers in C++ too: they declare int32_t and FILE in the global
 * namespace, as the declarations below use them. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
#include "boundedstack/stack.h"

typedef boundedstack::Stack boundedstack_stack;
extern "C" {
#else
#include <stdbool.h>

typedef struct boundedstack_stack {
  int32_t* items;   /* capacity slots; 0 to size-1 hold the values */
  int32_t capacity; /* number of slots, >= 0; never changes */
  int32_t size;     /* number of values held */
  int32_t topValue; /* items[size - 1] when size > 0, else -1 */
} boundedstack_stack;
#endif

/* The record's layout, as C and C++ both lay it out: a compile error here
 * means the two would not agree. */
typedef char boundedstack_layout_check
    [(offsetof(boundedstack_stack, items) == 0 &&
      offsetof(boundedstack_stack, capacity) == sizeof(int32_t*) &&
      offsetof(boundedstack_stack, size) == sizeof(int32_t*) + 4 &&
      offsetof(boundedstack_stack, topValue) == sizeof(int32_t*) + 8)
         ? 1
         : -1];

/* Marks what a caller must not ignore: [[nodiscard]] in C23 and C++17,
 * warn_unused_result with GCC and clang before them, else nothing. (GCC
 * warns about a warn_unused_result result cast to void too.) */
#if defined(__cplusplus) && __cplusplus >= 201703L
#define BOUNDEDSTACK_C_NODISCARD [[nodiscard]]
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && \
    __STDC_VERSION__ > 201710L && defined(__has_c_attribute)
#if __has_c_attribute(nodiscard)
#define BOUNDEDSTACK_C_NODISCARD [[nodiscard]]
#endif
#endif
#if !defined(BOUNDEDSTACK_C_NODISCARD) && \
    (defined(__GNUC__) || defined(__clang__))
#define BOUNDEDSTACK_C_NODISCARD __attribute__((warn_unused_result))
#elif !defined(BOUNDEDSTACK_C_NODISCARD)
#define BOUNDEDSTACK_C_NODISCARD
#endif

/* What a refused push, pop or peek tells boundedstack_on_refusal. */
typedef enum boundedstack_refusal {
  BOUNDEDSTACK_REFUSED_FULL = 1, /* push on a full stack */
  BOUNDEDSTACK_REFUSED_EMPTY = 2 /* pop or peek on an empty stack */
} boundedstack_refusal;

/* Called once for each refusal, in call order, instead of the message, by
 * a library built with BOUNDEDSTACK_REFUSALS=hook (settings.h then defines
 * BOUNDEDSTACK_REFUSALS_HOOK). The program defines it, with C linkage; the
 * stack is unchanged when it is called, and peek returns -1 after it.
 * With BOUNDEDSTACK_REFUSALS=none a refusal does nothing at all. Either
 * way push, pop and peek write nothing, and need no stdio. */
void boundedstack_on_refusal(boundedstack_refusal what);

/* A new empty stack with room for `capacity` values; null, with nothing
 * allocated, for a negative capacity or when the heap refuses. */
BOUNDEDSTACK_C_NODISCARD BOUNDEDSTACK_API boundedstack_stack*
boundedstack_create(int32_t capacity);
/* Releases a stack from boundedstack_create and returns 0; null is
 * ignored. */
BOUNDEDSTACK_API int boundedstack_delete(boundedstack_stack* stack);

/* An empty stack over the caller's array of `capacity` slots (a negative
 * capacity is taken as 0), by value; the caller owns both. */
BOUNDEDSTACK_API boundedstack_stack boundedstack_over(int32_t* items,
                                                      int32_t capacity);
/* The number of array elements for a stack of `capacity` slots (at least
 * one, as C asks); a capacity outside 0..INT32_MAX makes it negative, so
 * that the array does not compile. */
#define BOUNDEDSTACK_SLOTS(capacity)                       \
  (((capacity) < 0 || (capacity) > INT32_MAX) ? -1         \
   : (capacity) > 0                           ? (capacity) \
                                              : 1)

/* Defines `name`, an empty stack of `capacity` slots over an array of its
 * own, both with static storage, at file scope or in a block:
 *   BOUNDEDSTACK_DEFINE(readings, 16);
 * `name` has internal linkage; in a block it is made once, and keeps its
 * values from one call of the function to the next. `capacity` is an
 * integer constant expression (a macro or an enumerator; a const variable
 * is not one in C), from 0 to INT32_MAX; any other does not compile. */
#define BOUNDEDSTACK_DEFINE(name, capacity)                  \
  static int32_t name##_items[BOUNDEDSTACK_SLOTS(capacity)]; \
  static boundedstack_stack name = {name##_items, (capacity), 0, -1}

/* The same at file scope with external linkage, for one stack that several
 * files share: one file defines it, and a header declares it for the
 * others with BOUNDEDSTACK_DECLARE(name). C and C++ files alike. */
#define BOUNDEDSTACK_DEFINE_EXTERN(name, capacity)           \
  static int32_t name##_items[BOUNDEDSTACK_SLOTS(capacity)]; \
  boundedstack_stack name = {name##_items, (capacity), 0, -1}
#define BOUNDEDSTACK_DECLARE(name) extern boundedstack_stack name

/* Puts `value` on top; on a full stack writes "Stack is full\n" and
 * changes nothing. */
BOUNDEDSTACK_API void boundedstack_push(boundedstack_stack* stack,
                                        int32_t value);
/* Removes the top value; on an empty stack writes "Stack is empty\n" and
 * changes nothing. */
BOUNDEDSTACK_API void boundedstack_pop(boundedstack_stack* stack);
/* The top value; on an empty stack writes "Stack is empty\n" and returns
 * -1. */
BOUNDEDSTACK_API int32_t boundedstack_peek(const boundedstack_stack* stack);
/* `value` when it is held, else -1 (so -1 either way). Writes nothing. */
BOUNDEDSTACK_API int32_t boundedstack_search(const boundedstack_stack* stack,
                                             int32_t value);
/* The held values bottom to top, each as printf("%d ") writes it, then
 * "\n", to standard output or to `out`; a failed write shows only in the
 * stream's ferror. */
BOUNDEDSTACK_API void boundedstack_print(const boundedstack_stack* stack);
BOUNDEDSTACK_API void boundedstack_fprint(const boundedstack_stack* stack,
                                          FILE* out);

/* Whether the stack holds no value, whether a push would be refused, and
 * whether it holds `value` (-1 included). Write nothing. */
BOUNDEDSTACK_API bool boundedstack_is_empty(const boundedstack_stack* stack);
BOUNDEDSTACK_API bool boundedstack_is_full(const boundedstack_stack* stack);
BOUNDEDSTACK_API bool boundedstack_contains(const boundedstack_stack* stack,
                                            int32_t value);

/* Push, pop and peek that write nothing: true when done (pop and peek put
 * the top value in `*out`); false on a full or empty stack, which is left
 * as it was, and `*out` too. */
BOUNDEDSTACK_C_NODISCARD BOUNDEDSTACK_API bool boundedstack_try_push(
    boundedstack_stack* stack, int32_t value);
BOUNDEDSTACK_C_NODISCARD BOUNDEDSTACK_API bool boundedstack_try_pop(
    boundedstack_stack* stack, int32_t* out);
BOUNDEDSTACK_C_NODISCARD BOUNDEDSTACK_API bool boundedstack_try_peek(
    const boundedstack_stack* stack, int32_t* out);

/* The ID of the path the library runs for search and print in this process
 * ("scalar", "sse2", "neon", "vsx", "zvector" or "avx2"), as a static
 * string; BOUNDEDSTACK_PATH=<id> in the environment asks for one. */
BOUNDEDSTACK_API const char* boundedstack_active_path(void);

#ifdef __cplusplus
}
#endif

/* The shared stack: a bounded stack that any number of threads and
 * interrupt handlers push to, pop from and peek at at once, with no lock
 * (boundedstack/concurrent_stack.h says exactly what it promises: every
 * operation linearizable, a push releasing what its caller wrote before
 * and a pop or peek that answers acquiring it, and how many slots hold N
 * values with K callers at once). Nothing here writes to a stream, and
 * nothing is allocated after boundedstack_concurrent_create.
 *
 * boundedstack_concurrent is the C++ boundedstack::ConcurrentStack, and
 * boundedstack_slot its boundedstack::ConcurrentSlot: callers never touch
 * their fields. */
#ifdef __cplusplus
#include "boundedstack/concurrent_stack.h"

typedef boundedstack::ConcurrentSlot boundedstack_slot;
typedef boundedstack::ConcurrentStack boundedstack_concurrent;
extern "C" {
#else
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define BOUNDEDSTACK_ALIGNED_8_ _Alignas(8)
#elif defined(__GNUC__) || defined(__clang__)
#define BOUNDEDSTACK_ALIGNED_8_ __attribute__((aligned(8)))
#elif defined(_MSC_VER)
#define BOUNDEDSTACK_ALIGNED_8_ __declspec(align(8))
#endif

typedef struct boundedstack_slot {
  int32_t value_;
  uint32_t next_;
} boundedstack_slot;

typedef struct boundedstack_concurrent {
  BOUNDEDSTACK_ALIGNED_8_ uint64_t held_;
  BOUNDEDSTACK_ALIGNED_8_ uint64_t free_;
  boundedstack_slot* slots_;
  int32_t capacity_;
} boundedstack_concurrent;
#undef BOUNDEDSTACK_ALIGNED_8_
#endif

/* The records' layout, as C and C++ both lay them out. */
typedef char boundedstack_concurrent_layout_check
    [(sizeof(boundedstack_slot) == 8 &&
      offsetof(boundedstack_concurrent, free_) == 8 &&
      offsetof(boundedstack_concurrent, slots_) == 16 &&
      offsetof(boundedstack_concurrent, capacity_) == 16 + sizeof(void*) &&
      sizeof(boundedstack_concurrent) % 8 == 0)
         ? 1
         : -1];

/* A new empty shared stack with room for `capacity` values; null, with
 * nothing allocated, for a negative capacity or when the heap refuses. */
BOUNDEDSTACK_API boundedstack_concurrent* boundedstack_concurrent_create(
    int32_t capacity);
/* Releases a stack from boundedstack_concurrent_create, which no call may
 * be using; null is ignored. */
BOUNDEDSTACK_API void boundedstack_concurrent_delete(
    boundedstack_concurrent* stack);

/* Makes `*stack` an empty shared stack over the caller's `capacity` slots
 * (a negative capacity is taken as 0), which it clears; the caller owns
 * both, and no other call may use them until it returns. */
BOUNDEDSTACK_API void boundedstack_concurrent_init(
    boundedstack_concurrent* stack, boundedstack_slot* slots, int32_t capacity);
/* Defines `name`, an empty shared stack of `capacity` slots of its own,
 * both in static storage and ready with no call, at file scope or in a
 * block:
 *   BOUNDEDSTACK_CONCURRENT_DEFINE(events, 32);
 * A negative capacity does not compile. */
#define BOUNDEDSTACK_CONCURRENT_DEFINE(name, capacity)                      \
  static boundedstack_slot                                                  \
      name##_slots[(capacity) > 0 ? (capacity) : 1 - 2 * ((capacity) < 0)]; \
  static boundedstack_concurrent name = {0, 0, name##_slots, (capacity)}

/* Push, pop and peek: true when done (pop and peek put the top value in
 * `*out`); false when no slot is free, or no value is held, with `*out`
 * untouched. */
BOUNDEDSTACK_API bool boundedstack_concurrent_try_push(
    boundedstack_concurrent* stack, int32_t value);
BOUNDEDSTACK_API bool boundedstack_concurrent_try_pop(
    boundedstack_concurrent* stack, int32_t* out);
BOUNDEDSTACK_API bool boundedstack_concurrent_try_peek(
    boundedstack_concurrent* stack, int32_t* out);
/* Whether the shared stack's operations are lock-free on this build: true
 * everywhere but on ARMv6-M (Cortex-M0 and M0+), where they mask
 * interrupts for a few instructions. */
BOUNDEDSTACK_API bool boundedstack_concurrent_is_lock_free(void);

#ifdef __cplusplus
}
#endif

#endif /* BOUNDEDSTACK_BOUNDEDSTACK_H_ */
