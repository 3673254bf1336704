// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Where createStack and deleteStack get and give back memory: heap.cpp,
// with malloc and free. The tests build the unit with a file of their own
// in its place, which can refuse any request. Not part of the library's
// interface.

#ifndef BOUNDEDSTACK_SRC_HEAP_H_
#define BOUNDEDSTACK_SRC_HEAP_H_

#include <stddef.h>

namespace boundedstack {
namespace heap {

// `bytes` (more than 0) of memory aligned for any object, or null.
void* allocate(size_t bytes) noexcept;

// Gives back what allocate returned; null is ignored.
void release(void* block) noexcept;

}  // namespace heap
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_HEAP_H_
