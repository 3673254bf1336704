// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "stack/heap.h"

#include <stdlib.h>

namespace boundedstack {
namespace heap {

void* allocate(size_t bytes) noexcept { return malloc(bytes); }

void release(void* block) noexcept { free(block); }

}  // namespace heap
}  // namespace boundedstack
