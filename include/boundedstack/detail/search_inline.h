// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Internal: the part of search and contains that a caller's unit compiles,
// and its two forms. Not for callers; stack.h includes it.

#ifndef BOUNDEDSTACK_DETAIL_SEARCH_INLINE_H_
#define BOUNDEDSTACK_DETAIL_SEARCH_INLINE_H_

#include <stdint.h>

// The library's settings that change what callers compile, written by its
// build and installed with the headers; a tree of the sources alone has
// none, and the defaults hold.
#if defined(__has_include)
#if __has_include("boundedstack/settings.h")
#include "boundedstack/settings.h"
#endif
#endif

// The inline form: with 16-byte vectors (GCC and clang, with SSE2, NEON or
// the z13 vector facility), or one slot at a time. Each form has names of
// its own, an inline namespace, so that every unit of a program runs the
// form it was built with, whichever copy of an inline function the linker
// keeps.
#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&      \
    (defined(__GNUC__) || defined(__clang__)) && \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VX__))
#define BOUNDEDSTACK_INLINE_VECTORS 1
#define BOUNDEDSTACK_INLINE_FORM inline_vectors16
#else
#define BOUNDEDSTACK_INLINE_FORM inline_scalar
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
inline namespace BOUNDEDSTACK_INLINE_FORM {

// The held values that search and contains compare one by one, inline.
constexpr int32_t kInlineSlots = 4;

// Whether `value` is in slots 0 to size-1, for 0 <= size <= kInlineSlots:
// one by one, the bottom first.
inline bool heldInFew(const int32_t* items, int32_t size, int32_t value) {
  return (size > 0 && items[0] == value) || (size > 1 && items[1] == value) ||
         (size > 2 && items[2] == value) || (size > 3 && items[3] == value);
}

#ifdef BOUNDEDSTACK_INLINE_VECTORS
// The held values up to which the vector form compares inline.
constexpr int32_t kInlineVectorSlots = 64;
#endif

}  // namespace BOUNDEDSTACK_INLINE_FORM
}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#ifdef BOUNDEDSTACK_INLINE_VECTORS
#include "boundedstack/detail/vectors16.h"
#endif

#endif  // BOUNDEDSTACK_DETAIL_SEARCH_INLINE_H_
