// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The table of paths (paths.h), and nothing else.

#include "paths/paths.h"
#include "processor/processor.h"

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

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
