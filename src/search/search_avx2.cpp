// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// search's scan for a processor with AVX2: the 16-byte scan up to
// kLongScanAbove slots, then the long scan (long_scan.h) in 32-byte
// registers, built for AVX2 function by function.

#include "paths/paths.h"
#include "search/scans.h"

#if defined(BOUNDEDSTACK_HAVE_AVX2) && defined(BOUNDEDSTACK_HAVE_VECTORS)

#include <immintrin.h>
#include <stdint.h>

#define BOUNDEDSTACK_SCAN_TARGET __attribute__((target("avx2")))
#include "search/long_scan.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

#define BOUNDEDSTACK_AVX2 __attribute__((target("avx2"), always_inline)) inline

struct Registers32 {
  static constexpr int32_t kLanes = 8;
  using Wanted = __m256i;
  using Matches = __m256i;
  BOUNDEDSTACK_AVX2 static Wanted wanted(int32_t value) {
    return _mm256_set1_epi32(value);
  }
  // The empty asm hides from the compiler that a compare gives only
  // all-ones or zero lanes: knowing it, clang packs each register's halves
  // to 16-bit lanes before the ORs that follow, twice the instructions of
  // the compares themselves.
  BOUNDEDSTACK_AVX2 static Matches compare(__m256i lanes, Wanted wanted) {
    __m256i result = _mm256_cmpeq_epi32(lanes, wanted);
    __asm__("" : "+x"(result));
    return result;
  }
  BOUNDEDSTACK_AVX2 static Matches equal(const int32_t* slot, Wanted wanted) {
    return compare(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(slot)),
                   wanted);
  }
  BOUNDEDSTACK_AVX2 static Matches equalAligned(const int32_t* slot,
                                                Wanted wanted) {
    return compare(_mm256_load_si256(reinterpret_cast<const __m256i*>(slot)),
                   wanted);
  }
  BOUNDEDSTACK_AVX2 static Matches merge(Matches a, Matches b) {
    return _mm256_or_si256(a, b);
  }
  BOUNDEDSTACK_AVX2 static bool any(Matches matches) {
    return _mm256_testz_si256(matches, matches) == 0;
  }
};

#undef BOUNDEDSTACK_AVX2

}  // namespace

__attribute__((target("avx2"))) int32_t scanAvx2(const int32_t* slots,
                                                 int32_t count, int32_t value,
                                                 int32_t ifHeld) {
  if (count <= kLongScanAbove) {
    return scan16(slots, count, value, ifHeld);
  }
  return heldLong<Registers32>(slots, slots + count, value) ? ifHeld : -1;
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif
