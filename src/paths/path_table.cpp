// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The table of paths (paths.h): every path this build has, the one every
// processor runs first, then in order of what they need.

#include "paths/paths.h"
#include "print/formats.h"
#include "processor/processor.h"
#include "search/scans.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

bool always() { return true; }

}  // namespace

const Path kPaths[] = {
    {"scalar", "search one slot at a time, print two digits at a time", "",
     scanOneByOne, formatOneByOne, always},
#if defined(BOUNDEDSTACK_HAVE_VECTORS) && defined(__SSE2__)
    {"sse2", "search in 16-byte registers, print two digits at a time", "SSE2",
     scan16, formatOneByOne, always},
#elif defined(BOUNDEDSTACK_HAVE_VECTORS) && defined(__ARM_NEON)
    {"neon", "search in 16-byte registers, print two digits at a time", "NEON",
     scan16, formatOneByOne, always},
#elif defined(BOUNDEDSTACK_HAVE_VECTORS) && defined(__VSX__)
    {"vsx", "search in 16-byte registers, print two digits at a time",
     "VSX (POWER7 on)", scan16, formatOneByOne, always},
#elif defined(BOUNDEDSTACK_HAVE_VECTORS) && defined(__VX__)
    {"zvector", "search in 16-byte registers, print two digits at a time",
     "the vector facility (z13 on)", scan16, formatOneByOne, always},
#endif
#if defined(BOUNDEDSTACK_HAVE_AVX2) && defined(BOUNDEDSTACK_HAVE_VECTORS)
    {"avx2", "search in 32-byte registers, print eight values at a time",
     "AVX2, with the operating system saving its registers", scanAvx2,
     formatAvx2, processor::hasAvx2},
#elif defined(BOUNDEDSTACK_HAVE_AVX2)
    {"avx2", "search one slot at a time, print eight values at a time",
     "AVX2, with the operating system saving its registers", scanOneByOne,
     formatAvx2, processor::hasAvx2},
#endif
};
const int kPathCount = sizeof kPaths / sizeof kPaths[0];

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
