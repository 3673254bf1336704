// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The heap of the demonstration built to run out of memory: every request is
// refused.

#include <cstddef>
#include <cstdlib>

namespace boundedstack {

void* stackTestAllocate(std::size_t /*bytes*/) noexcept { return nullptr; }

void stackTestRelease(void* block) noexcept { std::free(block); }

}  // namespace boundedstack
