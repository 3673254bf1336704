// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Internal: search's comparisons in 16-byte vector registers, four slots a
// register, with GCC's and clang's vector extensions. Both the inline part
// of search and contains and the library's own scans compare with these.
// Not for callers.

#ifndef BOUNDEDSTACK_DETAIL_VECTORS16_H_
#define BOUNDEDSTACK_DETAIL_VECTORS16_H_

#include <stddef.h>
#include <stdint.h>

#include "boundedstack/detail/search_inline.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
inline namespace BOUNDEDSTACK_INLINE_FORM {

using Lanes = int32_t __attribute__((vector_size(16)));

// Compare results, all ones where a lane equals, ORed as unsigned lanes.
using LaneMatches = uint32_t __attribute__((vector_size(16)));

inline Lanes loadLanes(const int32_t* slot) {
  Lanes lanes;
  __builtin_memcpy(&lanes, slot, sizeof lanes);
  return lanes;
}

inline bool anyLane(Lanes matches) {
#ifdef __SSE2__
  using Bytes = char __attribute__((vector_size(16)));
  return __builtin_ia32_pmovmskb128(reinterpret_cast<Bytes>(matches)) != 0;
#else
  unsigned long long halves[2];
  __builtin_memcpy(halves, &matches, sizeof halves);
  return (halves[0] | halves[1]) != 0;
#endif
}

// kRegisters registers' worth from `slot` on (a power of two), each
// compared with `wanted`, ORed in pairs.
template <ptrdiff_t kRegisters>
inline LaneMatches equalLanes(const int32_t* slot, Lanes wanted) {
  return equalLanes<kRegisters / 2>(slot, wanted) |
         equalLanes<kRegisters / 2>(slot + 2 * kRegisters, wanted);
}

template <>
inline LaneMatches equalLanes<1>(const int32_t* slot, Lanes wanted) {
  return reinterpret_cast<LaneMatches>(loadLanes(slot) == wanted);
}

// Whether `value` is among the `count` slots from `slots`, for 4 <= count
// <= 63, with no loop: the first and the last registers' worth, which reach
// them all while count <= 8; beyond, as few whole registers from slot 4 up
// as reach the last, taken 8, 4, 2 and 1 at a time by the bits of their
// count. Reads no slot outside them.
__attribute__((always_inline)) inline bool heldInRegisters(const int32_t* slots,
                                                           int32_t count,
                                                           int32_t value) {
  const Lanes wanted = Lanes{} + value;
  LaneMatches matches =
      equalLanes<1>(slots, wanted) | equalLanes<1>(slots + count - 4, wanted);
  if (count <= 8) {
    return anyLane(reinterpret_cast<Lanes>(matches));
  }
  const int32_t registers = (count - 5) / 4;
  const int32_t* slot = slots + 4;
  if ((registers & 8) != 0) {
    matches |= equalLanes<8>(slot, wanted);
    slot += 32;
  }
  if ((registers & 4) != 0) {
    matches |= equalLanes<4>(slot, wanted);
    slot += 16;
  }
  if ((registers & 2) != 0) {
    matches |= equalLanes<2>(slot, wanted);
    slot += 8;
  }
  if ((registers & 1) != 0) {
    matches |= equalLanes<1>(slot, wanted);
  }
  return anyLane(reinterpret_cast<Lanes>(matches));
}

}  // namespace BOUNDEDSTACK_INLINE_FORM
}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_DETAIL_VECTORS16_H_
