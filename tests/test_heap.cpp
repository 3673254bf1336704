#include "test_heap.h"

#include <cstdlib>
#include <cstring>
#include <map>

void* stackTestAllocate(std::size_t bytes) noexcept;
void stackTestRelease(void* block) noexcept;

namespace {

struct HeapState {
  int requests = 0;
  int refused = 0;
  int badReleases = 0;
  std::map<void*, std::size_t> live;  // block -> its size in bytes
};

HeapState& state() {
  static HeapState heap;
  return heap;
}

}  // namespace

void* stackTestAllocate(std::size_t bytes) noexcept {
  HeapState& heap = state();
  ++heap.requests;
  if (heap.requests == heap.refused) {
    return nullptr;
  }
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block != nullptr) {
    heap.live.emplace(block, bytes);
  }
  return block;
}

// A released block is scribbled over first, so that a read of it after the
// release (the record's fields, say) gives garbage rather than the old value.
void stackTestRelease(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  HeapState& heap = state();
  const auto found = heap.live.find(block);
  if (found == heap.live.end()) {
    ++heap.badReleases;
    return;
  }
  std::memset(block, 0xA5, found->second);
  heap.live.erase(found);
  std::free(block);
}

namespace test_heap {

void reset(int refused) {
  HeapState& heap = state();
  heap.requests = 0;
  heap.refused = refused;
  heap.badReleases = 0;
}

int requests() { return state().requests; }

std::size_t liveBlocks() { return state().live.size(); }

int badReleases() { return state().badReleases; }

}  // namespace test_heap
