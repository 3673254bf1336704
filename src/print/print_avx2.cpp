// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// printStack's formatting eight values at a time, for a processor with
// AVX2: the same bytes as printf("%d ") per value.

#include "paths/paths.h"
#include "print/formats.h"
#include "print/print.h"

#ifdef BOUNDEDSTACK_HAVE_AVX2

#include <immintrin.h>
#include <stddef.h>
#include <stdint.h>

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

#define BOUNDEDSTACK_AVX2 __attribute__((target("avx2"), always_inline)) inline

// The unsigned 32-bit lanes divided by a constant: times `reciprocal`,
// shifted right by `shift`, in the even and in the odd lanes.
BOUNDEDSTACK_AVX2 __m256i divide(__m256i lanes, uint32_t reciprocal,
                                 int shift) {
  const __m256i factor = _mm256_set1_epi32(static_cast<int>(reciprocal));
  const __m128i count = _mm_cvtsi32_si128(shift);
  const __m256i even = _mm256_srl_epi64(_mm256_mul_epu32(lanes, factor), count);
  const __m256i odd = _mm256_srl_epi64(
      _mm256_mul_epu32(_mm256_srli_epi64(lanes, 32), factor), count);
  return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
}

// The same 16 bytes in both halves of a register.
BOUNDEDSTACK_AVX2 __m256i bothHalves(const signed char (&bytes)[16]) {
  const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return _mm256_broadcastsi128_si256(half);
}

// The texts of the eight values from `values`, each followed by a space,
// from `out`: at most 96 bytes, after which up to 16 scratch bytes may be
// written. Returns the end of the text.
//
// Each value is split into three numbers below 10^4 (by multiplying with
// reciprocals of 10^8 and 10^4 that are exact for every 32-bit value), whose
// digits come out of 16-bit multiplications. Each value's ten digits, its
// space and any minus sign then go into a 16-byte half of a register,
// right-aligned, two values to a register; each half is turned left by what
// its text leaves free, and stored where the lengths before it say, in
// order, so that a store's scratch bytes are overwritten by the next text.
__attribute__((target("avx2"))) char* formatEight(const int32_t* values,
                                                  char* out) {
  const __m256i signedValues =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
  const __m256i negative = _mm256_srai_epi32(signedValues, 31);
  // INT32_MIN's magnitude, 2^31, reads right as unsigned.
  const __m256i magnitude = _mm256_abs_epi32(signedValues);

  // magnitude = high * 10^8 + upper * 10^4 + lower.
  const __m256i high = divide(magnitude, 2882303762U, 58);
  const __m256i rest = _mm256_sub_epi32(
      magnitude, _mm256_mullo_epi32(high, _mm256_set1_epi32(100000000)));
  const __m256i upper = divide(rest, 109951163U, 40);
  const __m256i lower = _mm256_sub_epi32(
      rest, _mm256_mullo_epi32(upper, _mm256_set1_epi32(10000)));

  // The digits of upper and lower, in 16-bit lanes: each half of the
  // register holds upper then lower of its four values.
  const __m256i quads = _mm256_packus_epi32(upper, lower);
  const __m256i tens = _mm256_mulhi_epu16(quads, _mm256_set1_epi16(6554));
  const __m256i hundreds =
      _mm256_srli_epi16(_mm256_mulhi_epu16(quads, _mm256_set1_epi16(5243)), 3);
  const __m256i thousands =
      _mm256_srli_epi16(_mm256_mulhi_epu16(quads, _mm256_set1_epi16(8389)), 7);
  const __m256i ten = _mm256_set1_epi16(10);
  const __m256i digit0 = _mm256_sub_epi16(quads, _mm256_mullo_epi16(tens, ten));
  const __m256i digit1 =
      _mm256_sub_epi16(tens, _mm256_mullo_epi16(hundreds, ten));
  const __m256i digit2 =
      _mm256_sub_epi16(hundreds, _mm256_mullo_epi16(thousands, ten));
  // Interleaved into bytes: each number's four digits together, most
  // significant first, then each value's eight: values 0, 1 (and 4, 5) in
  // `first`, 2, 3 (and 6, 7) in `second`.
  const __m256i pairs32 = _mm256_packus_epi16(thousands, digit2);
  const __m256i pairs10 = _mm256_packus_epi16(digit1, digit0);
  const __m256i odd = _mm256_unpacklo_epi8(pairs32, pairs10);
  const __m256i even = _mm256_unpackhi_epi8(pairs32, pairs10);
  const __m256i uppers = _mm256_unpacklo_epi8(odd, even);
  const __m256i lowers = _mm256_unpackhi_epi8(odd, even);
  const __m256i first = _mm256_unpacklo_epi32(uppers, lowers);
  const __m256i second = _mm256_unpackhi_epi32(uppers, lowers);
  // The two digits of high (at most 42), in the low bytes of each lane.
  const __m256i highTens =
      _mm256_srli_epi32(_mm256_mullo_epi16(high, _mm256_set1_epi32(205)), 11);
  const __m256i highOnes = _mm256_sub_epi32(
      high, _mm256_mullo_epi16(highTens, _mm256_set1_epi32(10)));
  const __m256i highPair =
      _mm256_or_si256(highTens, _mm256_slli_epi32(highOnes, 8));

  // Digit counts, 1 + (magnitude >= 10^k) for k = 1..9, and text lengths.
  static constexpr uint32_t kPowers[] = {
      10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  __m256i digits = _mm256_set1_epi32(1);
  for (const uint32_t power : kPowers) {
    const __m256i bound = _mm256_set1_epi32(static_cast<int>(power));
    digits = _mm256_sub_epi32(
        digits,
        _mm256_cmpeq_epi32(_mm256_max_epu32(magnitude, bound), magnitude));
  }
  const __m256i length = _mm256_sub_epi32(
      _mm256_add_epi32(digits, _mm256_set1_epi32(1)), negative);
  // Where each text starts: the sum of the lengths before it.
  __m256i before = _mm256_slli_si256(length, 4);
  before = _mm256_add_epi32(before, _mm256_slli_si256(before, 4));
  before = _mm256_add_epi32(before, _mm256_slli_si256(before, 8));
  const __m256i lowHalfTotal = _mm256_permutevar8x32_epi32(
      _mm256_add_epi32(before, length), _mm256_set1_epi32(3));
  before = _mm256_add_epi32(
      before, _mm256_blend_epi32(_mm256_setzero_si256(), lowHalfTotal, 0xF0));
  alignas(32) int32_t starts[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(starts), before);
  const int total =
      _mm256_extract_epi32(before, 7) + _mm256_extract_epi32(length, 7);

  // A slot: high's digits at 5 and 6, the eight others at 7 to 14, the
  // space at 15; the minus sign just before the first significant digit.
  static constexpr signed char kAscii[16] = {
      0, 0, 0, 0, 0, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', ' '};
  static constexpr signed char kPlaces[16] = {0, 1, 2,  3,  4,  5,  6,  7,
                                              8, 9, 10, 11, 12, 13, 14, 15};
  static constexpr signed char kFirstEight[16] = {
      -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5, 6, 7, -1};
  static constexpr signed char kSecondEight[16] = {
      -1, -1, -1, -1, -1, -1, -1, 8, 9, 10, 11, 12, 13, 14, 15, -1};
  const __m256i ascii = bothHalves(kAscii);
  const __m256i places = bothHalves(kPlaces);
  const __m256i minus = _mm256_set1_epi8('-');
  const __m256i free = _mm256_sub_epi32(_mm256_set1_epi32(16), length);
  __m256i texts[4];
  for (int k = 0; k < 4; ++k) {
    // Value k in the low half, value k + 4 in the high half.
    const auto lane = static_cast<signed char>(4 * k);
    const signed char highAt[16] = {
        -1, -1, -1, -1, -1, lane, static_cast<signed char>(lane + 1),
        -1, -1, -1, -1, -1, -1,   -1,
        -1, -1};
    const __m256i pick = _mm256_set1_epi8(lane);
    const __m256i eight = _mm256_shuffle_epi8(
        k < 2 ? first : second,
        bothHalves(k % 2 == 0 ? kFirstEight : kSecondEight));
    __m256i slot = _mm256_or_si256(
        _mm256_or_si256(eight,
                        _mm256_shuffle_epi8(highPair, bothHalves(highAt))),
        ascii);
    const __m256i minusAt = _mm256_and_si256(
        _mm256_cmpeq_epi8(places,
                          _mm256_sub_epi8(_mm256_set1_epi8(14),
                                          _mm256_shuffle_epi8(digits, pick))),
        _mm256_shuffle_epi8(negative, pick));
    slot = _mm256_blendv_epi8(slot, minus, minusAt);
    texts[k] = _mm256_shuffle_epi8(
        slot, _mm256_add_epi8(places, _mm256_shuffle_epi8(free, pick)));
  }
  for (int k = 0; k < 4; ++k) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + starts[k]),
                     _mm256_castsi256_si128(texts[k]));
  }
  for (int k = 0; k < 4; ++k) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + starts[k + 4]),
                     _mm256_extracti128_si256(texts[k], 1));
  }
  return out + total;
}

// Whether the eight values from `values` are all from 0 to 99, which take
// two table copies a value, faster than the vector arithmetic.
__attribute__((target("avx2"))) bool allSmall(const int32_t* values) {
  const __m256i lanes =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
  const __m256i small =
      _mm256_cmpeq_epi32(_mm256_min_epu32(lanes, _mm256_set1_epi32(99)), lanes);
  return _mm256_movemask_epi8(small) == -1;
}

char* formatEightSmall(const int32_t* values, char* out) {
  for (int i = 0; i < 8; ++i) {
    out = writeSmall(out, static_cast<uint32_t>(values[i]));
  }
  return out;
}

}  // namespace

char* formatAvx2(const int32_t** next, const int32_t* last, char* out,
                 ptrdiff_t room) {
  // The longest eight texts fit in the room; their scratch bytes, in what
  // the buffer keeps after it.
  const char* const limit = out + room;
  constexpr ptrdiff_t kEightLongest = 96;  // 8 times "-2147483648 "
  const int32_t* value = *next;
  for (; last - value >= 8 && limit - out >= kEightLongest; value += 8) {
    out = allSmall(value) ? formatEightSmall(value, out)
                          : formatEight(value, out);
  }
  *next = value;
  return formatOneByOne(next, last, out, limit - out);
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif
