// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "support/test_heap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "stack/heap.h"

namespace {

constexpr std::size_t kGuardBytes = 16;
constexpr unsigned char kGuard = 0x5A;
constexpr unsigned char kReleased = 0xA5;

struct HeapState {
  HeapState() = default;
  HeapState(const HeapState&) = delete;
  HeapState& operator=(const HeapState&) = delete;

  // Runs at exit: a leak or a bad release found nowhere else fails the run.
  ~HeapState() {
    if (live.empty() && badReleases == 0 && overruns == 0) {
      return;
    }
    std::fprintf(stderr,
                 "test heap: %zu blocks never released, %d bad releases, "
                 "%d overruns\n",
                 live.size(), badReleases, overruns);
    std::_Exit(EXIT_FAILURE);
  }

  std::vector<std::size_t> requests;  // the bytes asked for, in order
  int refused = 0;
  int badReleases = 0;
  int overruns = 0;
  std::map<void*, std::size_t> live;  // block -> its size in bytes
};

HeapState& state() {
  static HeapState heap;
  return heap;
}

bool guardIntact(const unsigned char* guard) {
  for (std::size_t i = 0; i < kGuardBytes; ++i) {
    if (guard[i] != kGuard) {
      return false;
    }
  }
  return true;
}

}  // namespace

void* boundedstack::heap::allocate(std::size_t bytes) noexcept {
  HeapState& heap = state();
  heap.requests.push_back(bytes);
  if (static_cast<int>(heap.requests.size()) == heap.refused || bytes == 0 ||
      bytes > SIZE_MAX - kGuardBytes) {
    return nullptr;
  }
  auto* block = static_cast<unsigned char*>(std::malloc(bytes + kGuardBytes));
  if (block == nullptr) {
    return nullptr;
  }
  std::memset(block + bytes, kGuard, kGuardBytes);
  heap.live.emplace(block, bytes);
  return block;
}

// A released block is scribbled over first, so that a read of it after the
// release (the record's fields, say) gives garbage rather than the old value.
void boundedstack::heap::release(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  HeapState& heap = state();
  const auto found = heap.live.find(block);
  if (found == heap.live.end()) {
    ++heap.badReleases;
    return;
  }
  auto* bytes = static_cast<unsigned char*>(block);
  if (!guardIntact(bytes + found->second)) {
    ++heap.overruns;
  }
  std::memset(bytes, kReleased, found->second);
  heap.live.erase(found);
  std::free(block);
}

namespace test_heap {

void reset(int refused) {
  HeapState& heap = state();
  heap.requests.clear();
  heap.refused = refused;
  heap.badReleases = 0;
  heap.overruns = 0;
}

int requests() { return static_cast<int>(state().requests.size()); }

const std::vector<std::size_t>& requestSizes() { return state().requests; }

std::size_t liveBlocks() { return state().live.size(); }

int badReleases() { return state().badReleases; }

int overruns() { return state().overruns; }

}  // namespace test_heap
