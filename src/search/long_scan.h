// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The long scan of search, written once for every register width: the
// file that includes it defines BOUNDEDSTACK_SCAN_TARGET (the attributes
// its functions are built with, say a target instruction set) and a
// register type R, and instantiates heldLong<R>.
//
// R gives:
//   R::kLanes                          slots a register
//   R::Wanted R::wanted(value)         `value` in every lane
//   R::Matches R::equal(slot, wanted)  the lanes of the register's worth
//                                      from `slot` equal to `wanted`
//   R::equalAligned(slot, wanted)      the same, `slot` on a register's
//                                      boundary
//   R::merge(a, b), R::any(matches)    ORed, and whether any lane is set
//
// R is a type of its file's own (in an unnamed namespace), so that each
// width's instantiations are its file's own too: no unit ever runs another
// width's copy.

#ifndef BOUNDEDSTACK_SRC_SEARCH_LONG_SCAN_H_
#define BOUNDEDSTACK_SRC_SEARCH_LONG_SCAN_H_

#include <stddef.h>
#include <stdint.h>

#ifndef BOUNDEDSTACK_SCAN_TARGET
#error "define BOUNDEDSTACK_SCAN_TARGET before including long_scan.h"
#endif

#define BOUNDEDSTACK_SCAN \
  BOUNDEDSTACK_SCAN_TARGET __attribute__((always_inline)) inline

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// kRegisters registers' worth from `slot` on (a power of two), compared
// with `wanted` and ORed in pairs: unrolled by its form, at every level of
// optimization.
template <class R, int kRegisters>
struct Registers {
  BOUNDEDSTACK_SCAN static typename R::Matches equal(
      const int32_t* slot, typename R::Wanted wanted) {
    constexpr ptrdiff_t kHalf = kRegisters / 2 * R::kLanes;
    return R::merge(Registers<R, kRegisters / 2>::equal(slot, wanted),
                    Registers<R, kRegisters / 2>::equal(slot + kHalf, wanted));
  }
  BOUNDEDSTACK_SCAN static typename R::Matches equalAligned(
      const int32_t* slot, typename R::Wanted wanted) {
    constexpr ptrdiff_t kHalf = kRegisters / 2 * R::kLanes;
    return R::merge(
        Registers<R, kRegisters / 2>::equalAligned(slot, wanted),
        Registers<R, kRegisters / 2>::equalAligned(slot + kHalf, wanted));
  }
};

template <class R>
struct Registers<R, 1> {
  BOUNDEDSTACK_SCAN static typename R::Matches equal(
      const int32_t* slot, typename R::Wanted wanted) {
    return R::equal(slot, wanted);
  }
  BOUNDEDSTACK_SCAN static typename R::Matches equalAligned(
      const int32_t* slot, typename R::Wanted wanted) {
    return R::equalAligned(slot, wanted);
  }
};

// The first slot at or below `slot` on a register's boundary.
template <class R>
BOUNDEDSTACK_SCAN const int32_t* alignDown(const int32_t* slot) {
  constexpr size_t kBytes = R::kLanes * sizeof(int32_t);
  const auto address = reinterpret_cast<uintptr_t>(slot);
  return slot - (address % kBytes) / sizeof(int32_t);
}

// Whether `value` is among the slots from `slots` to `end`, more than
// eight registers' worth. Up to 16 registers' worth, 4 or 8 registers from
// both ends, overlapping in the middle, with one test; up to 32, runs of 8
// with a test each, the last ending at the last slot. Beyond, 4 registers
// as they lie, then aligned blocks of 16 from the boundary at or below
// their end, then the whole registers left, then the last register's
// worth as it lies. Slots near the seams are compared twice; none outside
// is read.
template <class R>
BOUNDEDSTACK_SCAN_TARGET bool heldLong(const int32_t* slots, const int32_t* end,
                                       int32_t value) {
  constexpr ptrdiff_t kLanes = R::kLanes;
  const typename R::Wanted wanted = R::wanted(value);
  const ptrdiff_t count = end - slots;
  if (count <= 8 * kLanes) {
    return R::any(R::merge(Registers<R, 4>::equal(slots, wanted),
                           Registers<R, 4>::equal(end - 4 * kLanes, wanted)));
  }
  if (count <= 16 * kLanes) {
    return R::any(R::merge(Registers<R, 8>::equal(slots, wanted),
                           Registers<R, 8>::equal(end - 8 * kLanes, wanted)));
  }
  constexpr ptrdiff_t kRun = 8 * kLanes;
  if (count <= 4 * kRun) {
    for (; end - slots > kRun; slots += kRun) {
      if (R::any(Registers<R, 8>::equal(slots, wanted))) {
        return true;
      }
    }
    return R::any(Registers<R, 8>::equal(end - kRun, wanted));
  }
  if (R::any(Registers<R, 4>::equal(slots, wanted))) {
    return true;
  }
  const int32_t* next = alignDown<R>(slots + 4 * kLanes);
  constexpr ptrdiff_t kBlock = 16 * kLanes;
  for (; end - next >= kBlock; next += kBlock) {
    if (R::any(Registers<R, 16>::equalAligned(next, wanted))) {
      return true;
    }
  }
  typename R::Matches matches = R::equal(end - kLanes, wanted);
  for (; end - next >= kLanes; next += kLanes) {
    matches = R::merge(matches, R::equalAligned(next, wanted));
  }
  return R::any(matches);
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#undef BOUNDEDSTACK_SCAN

#endif  // BOUNDEDSTACK_SRC_SEARCH_LONG_SCAN_H_
