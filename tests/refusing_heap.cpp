// The heap of the demonstration built to run out of memory: every request is
// refused.

#include <cstddef>
#include <cstdlib>

void* stackTestAllocate(std::size_t /*bytes*/) noexcept { return nullptr; }

void stackTestRelease(void* block) noexcept { std::free(block); }
