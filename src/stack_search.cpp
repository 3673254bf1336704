// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The bulk of search and contains, stack_internal::holds: slots compared
// many at a time where the processor has vector registers, and with
// std::find elsewhere.
//
// The 16-byte path is written with the vector extensions of GCC and clang,
// for the vector units known here: SSE2 on x86-64, NEON on ARM, VSX on POWER
// (POWER7 on) and the vector facility of z/Architecture (z13 on). On
// x86-64, long scans take
// 32-byte registers where the processor has AVX2, chosen once per process
// from CPUID. The only question asked is whether the value is anywhere, so
// lanes are never told apart and byte order never matters; and no slot
// outside the ones given is ever read, whatever their count and alignment.
// Building with BOUNDEDSTACK_SCALAR_SEARCH defined takes the std::find path
// on every processor (CMake: BOUNDEDSTACK_VECTOR_SEARCH=OFF).

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "avx2.h"
#include "boundedstack/stack.h"
#include "chosen_path.h"
#include "processor.h"
#include "search_paths.h"

#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&                          \
    (defined(__GNUC__) || defined(__clang__)) &&                     \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VSX__) || \
     defined(__VX__))
#define BOUNDEDSTACK_HAVE_VECTORS 1
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

bool heldOneByOne(const std::int32_t* slots, std::int32_t count,
                  std::int32_t value) {
  return std::find(slots, slots + count, value) != slots + count;
}

#ifdef BOUNDEDSTACK_HAVE_VECTORS

// Four slots in one 16-byte vector register.
using Lanes16 = std::int32_t __attribute__((vector_size(16)));
constexpr std::int32_t kLanes = sizeof(Lanes16) / sizeof(std::int32_t);

Lanes16 load(const std::int32_t* slot) {
  Lanes16 lanes;
  std::memcpy(&lanes, slot, sizeof lanes);
  return lanes;
}

// `slot` must be aligned; on x86 the load then folds into the compare.
Lanes16 loadAligned(const std::int32_t* slot) {
  return load(static_cast<const std::int32_t*>(
      __builtin_assume_aligned(slot, sizeof(Lanes16))));
}

bool anySet(Lanes16 matches) {
  std::uint64_t halves[2];
  std::memcpy(halves, &matches, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The first slot at or below `slot` on a boundary of `bytes`.
template <std::uintptr_t bytes>
const std::int32_t* alignDown(const std::int32_t* slot) {
  const auto address = reinterpret_cast<std::uintptr_t>(slot);
  return slot - (address % bytes) / sizeof(std::int32_t);
}

// kLanes <= count <= 8 * kLanes: four or eight registers' worth, from the
// first slot on and stopping at the last whole register, so that the ones
// past the count compare the last slots again. No branch on the count
// within each.
bool heldShort(const std::int32_t* slots, std::int32_t count,
               std::int32_t value) {
  const Lanes16 wanted = Lanes16{} + value;
  const std::int32_t last = count - kLanes;
  Lanes16 matches = (load(slots) == wanted) |
                    (load(slots + std::min(kLanes, last)) == wanted) |
                    (load(slots + std::min(2 * kLanes, last)) == wanted) |
                    (load(slots + last) == wanted);
  if (count > 4 * kLanes) {
    for (std::int32_t i = 3 * kLanes; i < 7 * kLanes; i += kLanes) {
      matches |= load(slots + std::min(i, last)) == wanted;
    }
  }
  return anySet(matches);
}

// count > 8 * kLanes: the first registers' worth as they lie, then aligned
// blocks of sixteen registers from the boundary at or below the end of
// those (sixteen compares ORed, one branch), then the whole registers left,
// then the last register's worth as it lies. Slots near the seams are
// compared twice.
bool heldLong16(const std::int32_t* slots, const std::int32_t* end,
                std::int32_t value) {
  const Lanes16 wanted = Lanes16{} + value;
  constexpr std::int32_t kHead = 4 * kLanes;
  Lanes16 matches = load(slots) == wanted;
  for (std::int32_t i = kLanes; i < kHead; i += kLanes) {
    matches |= load(slots + i) == wanted;
  }
  if (anySet(matches)) {
    return true;
  }
  const std::int32_t* next = alignDown<sizeof(Lanes16)>(slots + kHead);
  constexpr std::int32_t kBlock = 16 * kLanes;
  for (; end - next >= kBlock; next += kBlock) {
    matches = loadAligned(next) == wanted;
    for (std::int32_t i = kLanes; i < kBlock; i += kLanes) {
      matches |= loadAligned(next + i) == wanted;
    }
    if (anySet(matches)) {
      return true;
    }
  }
  matches = load(end - kLanes) == wanted;
  for (; end - next >= kLanes; next += kLanes) {
    matches |= loadAligned(next) == wanted;
  }
  return anySet(matches);
}

using LongScan = bool (*)(const std::int32_t* slots, const std::int32_t* end,
                          std::int32_t value);

// What holds does, with `longScan` for more than 8 * kLanes slots.
template <LongScan longScan>
bool heldWith(const std::int32_t* slots, std::int32_t count,
              std::int32_t value) {
  if (count < kLanes) {
    return heldOneByOne(slots, count, value);
  }
  if (count <= 8 * kLanes) {
    return heldShort(slots, count, value);
  }
  return longScan(slots, slots + count, value);
}

#endif  // BOUNDEDSTACK_HAVE_VECTORS

}  // namespace

const SearchPath kSearchPaths[] = {
    {"one by one", heldOneByOne, always},
#ifdef BOUNDEDSTACK_HAVE_VECTORS
    {"16-byte vectors", heldWith<heldLong16>, always},
#ifdef BOUNDEDSTACK_HAVE_AVX2
    {"AVX2", heldWith<heldLongAvx2>, processor::hasAvx2},
#endif
#endif
};
const int kSearchPathCount = sizeof kSearchPaths / sizeof kSearchPaths[0];

namespace {

const SearchPath& chosenPath() { return lastUsable(kSearchPaths); }

#ifdef BOUNDEDSTACK_HAVE_VECTORS

// The long scan of the chosen path, chosen on the first long scan: short
// ones never pay for the choice.
bool scanChoosing(const std::int32_t* slots, const std::int32_t* end,
                  std::int32_t value);

ChosenPath<LongScan> chosenScan{scanChoosing};

bool scanChoosing(const std::int32_t* slots, const std::int32_t* end,
                  std::int32_t value) {
#ifdef BOUNDEDSTACK_HAVE_AVX2
  // One way on a given processor:
  const LongScan scan =
      processor::hasAvx2() ? heldLongAvx2 : heldLong16;  // GCOVR_EXCL_BR_LINE
#else
  const LongScan scan = heldLong16;
#endif
  chosenScan.store(scan);
  return scan(slots, end, value);
}

bool scanChosen(const std::int32_t* slots, const std::int32_t* end,
                std::int32_t value) {
  return chosenScan.load()(slots, end, value);
}

#endif

}  // namespace

const char* chosenSearchPath() { return chosenPath().name; }

bool holds(const std::int32_t* slots, std::int32_t count, std::int32_t value) {
#ifdef BOUNDEDSTACK_HAVE_VECTORS
  return heldWith<scanChosen>(slots, count, value);
#else
  return heldOneByOne(slots, count, value);
#endif
}

std::int32_t found(const std::int32_t* slots, std::int32_t count,
                   std::int32_t value) {
  return holds(slots, count, value) ? value : -1;
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
