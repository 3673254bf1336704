// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The bulk of search, stack_internal::holds: slots compared many at a time
// where the processor has vector registers, and with std::find elsewhere.
//
// The vector path is written with the vector extensions of GCC and clang, for
// the vector units known here: SSE2 on x86, NEON on ARM, and the vector
// facility of z/Architecture (z13 on). The only question asked is whether the
// value is anywhere, so lanes are never told apart and byte order never
// matters. Building with BOUNDEDSTACK_SCALAR_SEARCH defined takes the
// std::find path on every processor (CMake: BOUNDEDSTACK_VECTOR_SEARCH=OFF).

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "boundedstack/stack.h"

#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&      \
    (defined(__GNUC__) || defined(__clang__)) && \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VX__))
#define BOUNDEDSTACK_HAVE_VECTORS 1
#endif

namespace boundedstack {
namespace {

#ifdef BOUNDEDSTACK_HAVE_VECTORS

// Four slots in one 16-byte vector register.
using Lanes = std::int32_t __attribute__((vector_size(16)));
constexpr std::int32_t kLanes = sizeof(Lanes) / sizeof(std::int32_t);

// The slots compared between two branches: sixteen registers' worth, enough
// that the loop's own instructions cost little beside the loads and
// compares.
constexpr std::int32_t kBlock = 16 * kLanes;

bool aligned(const std::int32_t* slot) {
  return reinterpret_cast<std::uintptr_t>(slot) % sizeof(Lanes) == 0;
}

// `slot` must be aligned; on x86 the load then folds into the compare.
Lanes load(const std::int32_t* slot) {
  Lanes lanes;
  std::memcpy(&lanes, __builtin_assume_aligned(slot, sizeof(Lanes)),
              sizeof lanes);
  return lanes;
}

bool anySet(Lanes matches) {
  std::uint64_t halves[2];
  std::memcpy(halves, &matches, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// One by one up to the first aligned slot (the heap's arrays start on one,
// and search hands over whole registers' worth, so this rarely compares
// any), then a block at a time, then the registers' worth that are left
// with one test for all of them, then one by one again for the last few:
// no slot past the last is ever read.
bool held(const std::int32_t* slots, std::int32_t count, std::int32_t value) {
  const std::int32_t* next = slots;
  const std::int32_t* const end = slots + count;
  for (; next != end && !aligned(next); ++next) {
    if (*next == value) {
      return true;
    }
  }
  const Lanes wanted = Lanes{} + value;
  for (; end - next >= kBlock; next += kBlock) {
    Lanes matches = load(next) == wanted;
    for (std::int32_t i = kLanes; i < kBlock; i += kLanes) {
      matches |= load(next + i) == wanted;
    }
    if (anySet(matches)) {
      return true;
    }
  }
  Lanes matches = {};
  for (; end - next >= kLanes; next += kLanes) {
    matches |= load(next) == wanted;
  }
  return anySet(matches) || std::find(next, end, value) != end;
}

#else

bool held(const std::int32_t* slots, std::int32_t size, std::int32_t value) {
  return std::find(slots, slots + size, value) != slots + size;
}

#endif

}  // namespace

inline namespace v2 {

bool stack_internal::holds(const std::int32_t* slots, std::int32_t count,
                           std::int32_t value) {
  return held(slots, count, value);
}

}  // namespace v2
}  // namespace boundedstack
