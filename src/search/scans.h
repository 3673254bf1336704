// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The scans of search, one a path (paths.h): each is a Scan, `ifHeld` if
// `value` is among the `count` slots from `slots`, else -1.

#ifndef BOUNDEDSTACK_SRC_SEARCH_SCANS_H_
#define BOUNDEDSTACK_SRC_SEARCH_SCANS_H_

#include <stdint.h>

#include "paths/paths.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// One slot at a time (std::find): every processor.
int32_t scanOneByOne(const int32_t* slots, int32_t count, int32_t value,
                     int32_t ifHeld);

#ifdef BOUNDEDSTACK_HAVE_VECTORS
// 16-byte registers: a processor with the build's vector unit.
int32_t scan16(const int32_t* slots, int32_t count, int32_t value,
               int32_t ifHeld);
#endif

#if defined(BOUNDEDSTACK_HAVE_AVX2) && defined(BOUNDEDSTACK_HAVE_VECTORS)
// 32-byte registers past the 16-byte short scan: a processor with AVX2.
int32_t scanAvx2(const int32_t* slots, int32_t count, int32_t value,
                 int32_t ifHeld);
#endif

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_SEARCH_SCANS_H_
