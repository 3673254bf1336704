// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The table of paths and the choice among them (paths.h). The choice is
// kept in a pointer that any thread may read and set at any time: every
// thread that sets it on its first call sets the same value, so no
// ordering is needed, only a whole pointer.

#include "paths.h"

#if !defined(__GNUC__)
#include <atomic>
#endif

#include "processor.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

bool always() { return true; }

#ifdef BOUNDEDSTACK_HAVE_VECTORS
constexpr LongScan kScan16 = scanLong16;
#else
constexpr LongScan kScan16 = nullptr;
#endif

}  // namespace

const Path kPaths[] = {
#ifdef BOUNDEDSTACK_HAVE_VECTORS
    {"16-byte vectors, two digits at a time", kScan16, formatOneByOne, always},
#else
    {"one by one, two digits at a time", kScan16, formatOneByOne, always},
#endif
#ifdef BOUNDEDSTACK_HAVE_AVX2
#ifdef BOUNDEDSTACK_HAVE_VECTORS
    {"AVX2", scanLongAvx2, formatAvx2, processor::hasAvx2},
#else
    {"AVX2", kScan16, formatAvx2, processor::hasAvx2},
#endif
#endif
};
const int kPathCount = sizeof kPaths / sizeof kPaths[0];

namespace {

// GCC's and clang's own atomic builtins, where they exist: libstdc++'s
// std::atomic load is noexcept around a call that is not, and the handler
// clang keeps for it would make stack-demo, and every C-like program using
// the library, need the C++ runtime.
#if defined(__GNUC__)
const Path* chosen = nullptr;
const Path* loadChosen() { return __atomic_load_n(&chosen, __ATOMIC_RELAXED); }
void storeChosen(const Path* path) {
  __atomic_store_n(&chosen, path, __ATOMIC_RELAXED);
}
#else
std::atomic<const Path*> chosen{nullptr};
const Path* loadChosen() { return chosen.load(std::memory_order_relaxed); }
void storeChosen(const Path* path) {
  chosen.store(path, std::memory_order_relaxed);
}
#endif

// The last path this processor can run.
const Path& lastUsable() {
  const Path* last = kPaths;
  for (const Path& path : kPaths) {
    if (path.usable()) {  // GCOVR_EXCL_BR_LINE: one way on a given processor
      last = &path;
    }
  }
  return *last;
}

}  // namespace

const Path& chosenPath() {
  const Path* path = loadChosen();
  if (path == nullptr) {
    path = &lastUsable();
    storeChosen(path);
  }
  return *path;
}

void usePath(const Path& path) { storeChosen(&path); }

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
