// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The long scan of search with 32-byte registers, for a processor with
// AVX2: up to kRunsUpTo slots in runs of registers' worth as they lie;
// longer runs shaped as the 16-byte scan is (see stack_search.cpp).

#include "paths/paths.h"
#include "search/align.h"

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

// Eight slots in one register.
constexpr std::int32_t kLanes8 = 8;

// kRegisters registers' worth from `slots` on, as they lie, each compared
// with `wanted`, ORed.
template <int kRegisters>
__attribute__((target("avx2"), always_inline)) inline __m256i equalRegisters(
    const std::int32_t* slots, __m256i wanted) {
  const auto* const lanes = reinterpret_cast<const __m256i*>(slots);
  __m256i matches = equal(_mm256_loadu_si256(lanes), wanted);
  for (int i = 1; i < kRegisters; ++i) {
    matches =
        _mm256_or_si256(matches, equal(_mm256_loadu_si256(lanes + i), wanted));
  }
  return matches;
}

// Whether `value` is among the kSlots slots from `slots` and the kSlots up
// to `end` (which may overlap them), with one test.
template <std::int32_t kSlots>
__attribute__((target("avx2"), always_inline)) inline bool heldAtBothEnds(
    const std::int32_t* slots, const std::int32_t* end, __m256i wanted) {
  constexpr int kRegisters = kSlots / kLanes8;
  const __m256i matches =
      _mm256_or_si256(equalRegisters<kRegisters>(slots, wanted),
                      equalRegisters<kRegisters>(end - kSlots, wanted));
  return _mm256_testz_si256(matches, matches) == 0;
}

// Up to this many slots, runs of eight registers' worth as they lie; beyond,
// the aligned loads of the long loop pay for their start.
constexpr std::int32_t kRunsUpTo = 256;

__attribute__((target("avx2"))) inline bool heldLongAvx2(
    const std::int32_t* slots, const std::int32_t* end, std::int32_t value) {
  const __m256i wanted = _mm256_set1_epi32(value);
  // Up to 128 slots, registers' worth from both ends, overlapping in the
  // middle, and one test; up to kRunsUpTo, runs of 64 slots with a test
  // each, the last ending at the last slot.
  const auto count = static_cast<std::int32_t>(end - slots);
  if (count <= 64) {
    return heldAtBothEnds<32>(slots, end, wanted);
  }
  if (count <= 128) {
    return heldAtBothEnds<64>(slots, end, wanted);
  }
  constexpr std::int32_t kRun = 8 * kLanes8;
  if (count <= kRunsUpTo) {
    for (; end - slots > kRun; slots += kRun) {
      const __m256i matches = equalRegisters<8>(slots, wanted);
      if (_mm256_testz_si256(matches, matches) == 0) {
        return true;
      }
    }
    const __m256i matches = equalRegisters<8>(end - kRun, wanted);
    return _mm256_testz_si256(matches, matches) == 0;
  }
  __m256i matches = equalRegisters<4>(slots, wanted);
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

}  // namespace

__attribute__((target("avx2"))) std::int32_t scanLongAvx2(
    const std::int32_t* slots, const std::int32_t* end, std::int32_t value,
    std::int32_t ifHeld) {
  return heldLongAvx2(slots, end, value) ? ifHeld : -1;
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif
