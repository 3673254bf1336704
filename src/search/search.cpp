// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The bulk of search and contains, holds and found: the scan of the path in
// use. And the scans of every processor: one slot at a time, and 16-byte
// registers. The only question asked is whether the value is anywhere, so
// lanes are never told apart and byte order never matters; no slot outside
// the ones given is ever read, whatever their count and alignment.

#include <stdint.h>

// std::find where there is a C++ standard library; Arduino's AVR core has
// none, and there a plain loop does the same.
#if defined(__has_include)
#if __has_include(<algorithm>)
#define BOUNDEDSTACK_HAVE_ALGORITHM 1
#endif
#else
#define BOUNDEDSTACK_HAVE_ALGORITHM 1
#endif
#ifdef BOUNDEDSTACK_HAVE_ALGORITHM
#include <algorithm>
#endif

#include "boundedstack/stack.h"
#include "paths/paths.h"
#include "search/scans.h"

#ifdef BOUNDEDSTACK_HAVE_VECTORS
// The header's 16-byte comparisons, here also where its callers' inline
// part leaves them out: POWER's VSX, on which clang compares these vectors
// as the code means only when told -faltivec-src-compat=gcc, which the
// library's build says and a caller's cannot be asked to.
#include "boundedstack/detail/vectors16.h"

#define BOUNDEDSTACK_SCAN_TARGET
#include "search/long_scan.h"
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

int32_t scanOneByOne(const int32_t* slots, int32_t count, int32_t value,
                     int32_t ifHeld) {
#ifdef BOUNDEDSTACK_HAVE_ALGORITHM
  return std::find(slots, slots + count, value) != slots + count ? ifHeld : -1;
#else
  for (const int32_t* slot = slots; slot != slots + count; ++slot) {
    if (*slot == value) {
      return ifHeld;
    }
  }
  return -1;
#endif
}

#ifdef BOUNDEDSTACK_HAVE_VECTORS

namespace {

// The 16-byte register for the long scan (long_scan.h), from the header's
// comparisons.
struct Registers16 {
  static constexpr int32_t kLanes = 4;
  using Wanted = Lanes;
  using Matches = LaneMatches;
  static Wanted wanted(int32_t value) { return Lanes{} + value; }
  static Matches equal(const int32_t* slot, Wanted lanes) {
    return equalLanes<1>(slot, lanes);
  }
  // On x86 an aligned load folds into the compare.
  static Matches equalAligned(const int32_t* slot, Wanted lanes) {
    return equalLanes<1>(static_cast<const int32_t*>(
                             __builtin_assume_aligned(slot, sizeof(Lanes))),
                         lanes);
  }
  static Matches merge(Matches a, Matches b) { return a | b; }
  static bool any(Matches matches) {
    return anyLane(reinterpret_cast<Lanes>(matches));
  }
};

static_assert(kLongScanAbove == 8 * Registers16::kLanes,
              "the long scans start past eight registers' worth");

}  // namespace

int32_t scan16(const int32_t* slots, int32_t count, int32_t value,
               int32_t ifHeld) {
  if (count < Registers16::kLanes) {
    return scanOneByOne(slots, count, value, ifHeld);
  }
  if (count <= kLongScanAbove) {
    return heldInRegisters(slots, count, value) ? ifHeld : -1;
  }
  return heldLong<Registers16>(slots, slots + count, value) ? ifHeld : -1;
}

#endif  // BOUNDEDSTACK_HAVE_VECTORS

#ifdef BOUNDEDSTACK_ONE_PATH
bool holds(const int32_t* slots, int32_t count, int32_t value) {
  return scanOneByOne(slots, count, value, 1) == 1;
}

int32_t found(const int32_t* slots, int32_t count, int32_t value) {
  return scanOneByOne(slots, count, value, value);
}
#else
bool holds(const int32_t* slots, int32_t count, int32_t value) {
  return chosenPath().scan(slots, count, value, 1) == 1;
}

int32_t found(const int32_t* slots, int32_t count, int32_t value) {
  return chosenPath().scan(slots, count, value, value);
}
#endif

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
