// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The bulk of search and contains, stack_internal::holds: slots compared
// many at a time where the processor has vector registers, and with
// std::find elsewhere. Up to kLongScanAbove slots are compared here; longer
// runs by the chosen path's long scan, this file's 16-byte one or AVX2's
// (stack_search_avx2.cpp). The only question asked is whether the value is
// anywhere, so lanes are never told apart and byte order never matters;
// and no slot outside the ones given is ever read, whatever their count and
// alignment.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "boundedstack/stack.h"
#include "paths/paths.h"
#include "search/align.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

bool heldOneByOne(const std::int32_t* slots, std::int32_t count,
                  std::int32_t value) {
  return std::find(slots, slots + count, value) != slots + count;
}

}  // namespace

#ifdef BOUNDEDSTACK_HAVE_VECTORS

#ifndef BOUNDEDSTACK_INLINE_VECTORS
// The header's 16-byte helpers (Lanes, loadLanes, anyLane), for a library
// with vectors its callers' inline part leaves out (POWER's VSX, see
// stack.h). Where the header has them, the library uses the header's.
inline namespace library_vectors16 {
using Lanes = std::int32_t __attribute__((vector_size(16)));

inline Lanes loadLanes(const std::int32_t* slot) {
  Lanes lanes;
  std::memcpy(&lanes, slot, sizeof lanes);
  return lanes;
}

inline bool anyLane(Lanes matches) {
  std::uint64_t halves[2];
  std::memcpy(halves, &matches, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}
}  // namespace library_vectors16
#endif

namespace {

// Four slots in one 16-byte vector register.
constexpr std::int32_t kLanes = sizeof(Lanes) / sizeof(std::int32_t);
static_assert(kLongScanAbove == 8 * kLanes, "the short scan is 8 registers");

// `slot` must be aligned; on x86 the load then folds into the compare.
Lanes loadAligned(const std::int32_t* slot) {
  return loadLanes(static_cast<const std::int32_t*>(
      __builtin_assume_aligned(slot, sizeof(Lanes))));
}

// kLanes <= count <= 8 * kLanes: four or eight registers' worth, from the
// first slot on and stopping at the last whole register, so that the ones
// past the count compare the last slots again. No branch on the count
// within each.
inline bool heldShort(const std::int32_t* slots, std::int32_t count,
                      std::int32_t value) {
  const Lanes wanted = Lanes{} + value;
  const std::int32_t last = count - kLanes;
  Lanes matches = (loadLanes(slots) == wanted) |
                  (loadLanes(slots + std::min(kLanes, last)) == wanted) |
                  (loadLanes(slots + std::min(2 * kLanes, last)) == wanted) |
                  (loadLanes(slots + last) == wanted);
  if (count > 4 * kLanes) {
    for (std::int32_t i = 3 * kLanes; i < 7 * kLanes; i += kLanes) {
      matches |= loadLanes(slots + std::min(i, last)) == wanted;
    }
  }
  return anyLane(matches);
}

// The first registers' worth as they lie, then aligned blocks of sixteen
// registers from the boundary at or below the end of those (sixteen
// compares ORed, one branch), then the whole registers left, then the last
// register's worth as it lies. Slots near the seams are compared twice.
inline bool heldLong16(const std::int32_t* slots, const std::int32_t* end,
                       std::int32_t value) {
  const Lanes wanted = Lanes{} + value;
  constexpr std::int32_t kHead = 4 * kLanes;
  Lanes matches = loadLanes(slots) == wanted;
  for (std::int32_t i = kLanes; i < kHead; i += kLanes) {
    matches |= loadLanes(slots + i) == wanted;
  }
  if (anyLane(matches)) {
    return true;
  }
  const std::int32_t* next = alignDown<sizeof(Lanes)>(slots + kHead);
  constexpr std::int32_t kBlock = 16 * kLanes;
  for (; end - next >= kBlock; next += kBlock) {
    matches = loadAligned(next) == wanted;
    for (std::int32_t i = kLanes; i < kBlock; i += kLanes) {
      matches |= loadAligned(next + i) == wanted;
    }
    if (anyLane(matches)) {
      return true;
    }
  }
  matches = loadLanes(end - kLanes) == wanted;
  for (; end - next >= kLanes; next += kLanes) {
    matches |= loadAligned(next) == wanted;
  }
  return anyLane(matches);
}

}  // namespace

std::int32_t scanLong16(const std::int32_t* slots, const std::int32_t* end,
                        std::int32_t value, std::int32_t ifHeld) {
  return heldLong16(slots, end, value) ? ifHeld : -1;
}

namespace {

// What holds and found do, in each of them: `ifHeld` if `value` is among
// the `count` slots, else -1, with a call less between a caller's search
// and the long scan.
inline std::int32_t answer(const std::int32_t* slots, std::int32_t count,
                           std::int32_t value, std::int32_t ifHeld) {
  if (count < kLanes) {
    return heldOneByOne(slots, count, value) ? ifHeld : -1;
  }
  if (count <= kLongScanAbove) {
    return heldShort(slots, count, value) ? ifHeld : -1;
  }
  return chosenPath().longScan(slots, slots + count, value, ifHeld);
}

}  // namespace

#else

namespace {

inline std::int32_t answer(const std::int32_t* slots, std::int32_t count,
                           std::int32_t value, std::int32_t ifHeld) {
  return heldOneByOne(slots, count, value) ? ifHeld : -1;
}

}  // namespace

#endif  // BOUNDEDSTACK_HAVE_VECTORS

bool holds(const std::int32_t* slots, std::int32_t count, std::int32_t value) {
  return answer(slots, count, value, 1) == 1;
}

std::int32_t found(const std::int32_t* slots, std::int32_t count,
                   std::int32_t value) {
  return answer(slots, count, value, value);
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
