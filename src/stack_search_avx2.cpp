// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The long scans of search with 32-byte registers, for a processor with
// AVX2: shaped as the 16-byte ones are (see stack_search.cpp).

#include "paths.h"

#ifdef BOUNDEDSTACK_HAVE_AVX2

#include <immintrin.h>

#include <cstdint>

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

// The lanes of `lanes` equal to `wanted`, all ones, the others zero. The
// empty asm hides from the compiler that no other value can come out:
// knowing it, clang packs each register's halves to 16-bit lanes before the
// ORs that follow, twice the instructions of the compares themselves.
__attribute__((target("avx2"), always_inline)) inline __m256i equal(
    __m256i lanes, __m256i wanted) {
  __m256i result = _mm256_cmpeq_epi32(lanes, wanted);
  __asm__("" : "+x"(result));
  return result;
}

}  // namespace

__attribute__((target("avx2"))) bool scanLongAvx2(const std::int32_t* slots,
                                                  const std::int32_t* end,
                                                  std::int32_t value) {
  constexpr std::int32_t kLanes8 = 8;
  const __m256i wanted = _mm256_set1_epi32(value);
  const auto* const first = reinterpret_cast<const __m256i*>(slots);
  __m256i matches = equal(_mm256_loadu_si256(first), wanted);
  for (int i = 1; i < 4; ++i) {
    matches =
        _mm256_or_si256(matches, equal(_mm256_loadu_si256(first + i), wanted));
  }
  // Up to 64 slots: four registers' worth more, the last of them ending at
  // the last slot, with no branch on the count.
  const auto count = static_cast<std::int32_t>(end - slots);
  if (count <= 8 * kLanes8) {
    const std::int32_t last = count - kLanes8;
    for (std::int32_t i = 4 * kLanes8; i < 8 * kLanes8; i += kLanes8) {
      const auto* const lanes =
          reinterpret_cast<const __m256i*>(slots + (i < last ? i : last));
      matches =
          _mm256_or_si256(matches, equal(_mm256_loadu_si256(lanes), wanted));
    }
    return _mm256_testz_si256(matches, matches) == 0;
  }
  if (_mm256_testz_si256(matches, matches) == 0) {
    return true;
  }
  constexpr std::int32_t kHead = 4 * kLanes8;
  const std::int32_t* next = alignDown<sizeof(__m256i)>(slots + kHead);
  constexpr std::int32_t kBlock = 16 * kLanes8;
  for (; end - next >= kBlock; next += kBlock) {
    const auto* const block = reinterpret_cast<const __m256i*>(next);
    matches = equal(_mm256_load_si256(block), wanted);
    for (int i = 1; i < 16; ++i) {
      matches =
          _mm256_or_si256(matches, equal(_mm256_load_si256(block + i), wanted));
    }
    if (_mm256_testz_si256(matches, matches) == 0) {
      return true;
    }
  }
  matches =
      equal(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(end - kLanes8)),
            wanted);
  for (; end - next >= kLanes8; next += kLanes8) {
    matches = _mm256_or_si256(
        matches,
        equal(_mm256_load_si256(reinterpret_cast<const __m256i*>(next)),
              wanted));
  }
  return _mm256_testz_si256(matches, matches) == 0;
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif
