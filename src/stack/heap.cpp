// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "stack/heap.h"

#include <cstdlib>

namespace boundedstack {
namespace heap {

void* allocate(std::size_t bytes) noexcept { return std::malloc(bytes); }

void release(void* block) noexcept { std::free(block); }

}  // namespace heap
}  // namespace boundedstack
