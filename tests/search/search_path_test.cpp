// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The path the library runs (ctest runs this suite once for each), and its
// search (holds) at every count from none to several of the longest
// blocks, from every alignment, right against a page that cannot be read
// on either side, with the slots just outside holding the value sought.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "paths/paths.h"
#include "support/guarded_slots.h"
#include "support/held_values.h"
#include "support/stack_fixture.h"
#include "support/usable_paths.h"

namespace {

using boundedstack::stack_internal::holds;

constexpr std::int32_t kMostSlots = 300;
// Offsets in slots from the guard page: every alignment of a slot within the
// widest register (32 bytes) and of the longest block's boundary (64 bytes).
constexpr std::int32_t kOffsets = 16;
// What the slots outside hold; no slot inside holds it.
constexpr std::int32_t kOutside = 424242;

// Fills the guarded slots with kOutside and `count` values from `first`, and
// checks that holds finds each of them and nothing else.
void checkAt(const GuardedSlots& guarded, std::int32_t* first,
             std::int32_t count) {
  for (std::int32_t* slot = guarded.first(); slot != guarded.end(); ++slot) {
    *slot = kOutside;
  }
  for (std::int32_t slot = 0; slot < count; ++slot) {
    first[slot] = heldValue(slot);
  }
  for (std::int32_t slot = 0; slot < count; ++slot) {
    ASSERT_TRUE(holds(first, count, heldValue(slot))) << "slot " << slot;
  }
  ASSERT_FALSE(holds(first, count, kOutside)) << "a slot outside was read";
  ASSERT_FALSE(holds(first, count, 1)) << "a value never stored was found";
}

// The path the library runs: the one asked for where this processor can
// run it, else the last usable one, which is AVX2 exactly where the
// compiler's reading of the processor says AVX2 (held against the
// compiler, not against the library's own choice).
TEST(PathsTest, ChosenByTheProcessorsFeatures) {
  const std::string active = boundedstack::activePath();
  const std::vector<const Path*> usable = usablePaths();
  const std::string asked = askedPath();
  const bool askedUsable =
      std::any_of(usable.begin(), usable.end(),
                  [&](const Path* path) { return asked == path->id; });
  EXPECT_EQ(active, askedUsable ? asked : usable.back()->id);
  if (asked.empty() && builtWithPath("avx2")) {
    EXPECT_EQ(compilerSeesAvx2(), active == "avx2") << active;
  }
  std::printf("paths run here: %s; the library runs: %s\n",
              pathIds(usable).c_str(), active.c_str());
}

TEST(PathsTest, EverySearchCountAndAlignmentAgainstTheGuards) {
  const GuardedSlots guarded;
  for (std::int32_t count = 0; count <= kMostSlots; ++count) {
    for (std::int32_t offset = 0; offset < kOffsets; ++offset) {
      SCOPED_TRACE(::testing::Message()
                   << boundedstack::activePath() << ", " << count << " slots, "
                   << offset << " from the guard");
      checkAt(guarded, guarded.end() - offset - count, count);
      checkAt(guarded, guarded.first() + offset, count);
      if (::testing::Test::HasFatalFailure()) {
        return;
      }
    }
  }
}

}  // namespace
