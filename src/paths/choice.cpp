// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The choice among the paths of the table (paths.h), once per process.

#include "paths/paths.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

#if defined(__GNUC__)
const Path* pathInUse = nullptr;
#else
std::atomic<const Path*> pathInUse{nullptr};
#endif

namespace {

// The last path this processor can run.
const Path& lastUsable() {
  const Path* last = kPaths;
  for (int i = 1; i < kPathCount; ++i) {
    if (kPaths[i].usable()) {  // GCOVR_EXCL_BR_LINE: one way on a processor
      last = &kPaths[i];
    }
  }
  return *last;
}

}  // namespace

const Path& choosePath() {
  const Path& path = lastUsable();
  storePathInUse(&path);
  return path;
}

void usePath(const Path& path) { storePathInUse(&path); }

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
