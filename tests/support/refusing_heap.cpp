// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The heap of the demonstration built to run out of memory: every request is
// refused.

#include <cstddef>
#include <cstdlib>

#include "stack/heap.h"

namespace boundedstack {
namespace heap {

void* allocate(std::size_t /*bytes*/) noexcept { return nullptr; }

void release(void* block) noexcept { std::free(block); }

}  // namespace heap
}  // namespace boundedstack
