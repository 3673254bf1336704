// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the library does with AVX2, on x86-64 with GCC or clang: the long
// scans of search and the formatting of printStack, each in a file of its
// own. Their code is built for AVX2 function by function, and only called
// after processor::hasAvx2 said yes. Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_AVX2_H_
#define BOUNDEDSTACK_SRC_AVX2_H_

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BOUNDEDSTACK_HAVE_AVX2 1

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// Whether `value` is among the slots from `slots` to `end`, of which there
// are more than 32. Reads no slot outside them.
bool heldLongAvx2(const std::int32_t* slots, const std::int32_t* end,
                  std::int32_t value);

// A Format (format_paths.h): eight values at a time, then the last few one
// at a time.
char* formatAvx2(const std::int32_t** next, const std::int32_t* last, char* out,
                 std::ptrdiff_t room);

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif

#endif  // BOUNDEDSTACK_SRC_AVX2_H_
