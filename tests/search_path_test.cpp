// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Each way the library can search, the ones this processor can run: at
// every count from none to several of its longest blocks, from every
// alignment, right against a page that cannot be read on either side, with
// the slots just outside holding the value sought.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "guarded_slots.h"
#include "held_values.h"
#include "search_paths.h"
#include "usable_paths.h"

namespace {

using boundedstack::stack_internal::kSearchPathCount;
using boundedstack::stack_internal::kSearchPaths;
using boundedstack::stack_internal::SearchPath;

constexpr std::int32_t kMostSlots = 300;
// Offsets in slots from the guard page: every alignment of a slot within the
// widest register (32 bytes) and of the longest block's boundary (64 bytes).
constexpr std::int32_t kOffsets = 16;
// What the slots outside hold; no slot inside holds it.
constexpr std::int32_t kOutside = 424242;

std::vector<const SearchPath*> usableSearchPaths() {
  return usablePaths(kSearchPaths, kSearchPathCount);
}

// Fills the guarded slots with kOutside and `count` values from `first`, and
// checks that the path finds each of them and nothing else.
void checkAt(const SearchPath& path, const GuardedSlots& guarded,
             std::int32_t* first, std::int32_t count) {
  for (std::int32_t* slot = guarded.first(); slot != guarded.end(); ++slot) {
    *slot = kOutside;
  }
  for (std::int32_t slot = 0; slot < count; ++slot) {
    first[slot] = heldValue(slot);
  }
  for (std::int32_t slot = 0; slot < count; ++slot) {
    ASSERT_TRUE(path.held(first, count, heldValue(slot))) << "slot " << slot;
  }
  ASSERT_FALSE(path.held(first, count, kOutside)) << "a slot outside was read";
  ASSERT_FALSE(path.held(first, count, 1)) << "a value never stored was found";
}

class SearchPathTest : public ::testing::TestWithParam<int> {};

// The AVX2 path where the compiler's reading of the processor says AVX2,
// and never where it does not: held against the compiler, not against the
// library's own choice.
TEST(SearchPathsTest, ChosenByTheProcessorsFeatures) {
  const std::string chosen = boundedstack::stack_internal::chosenSearchPath();
  const std::vector<const SearchPath*> usable = usableSearchPaths();
  EXPECT_TRUE(hasPathNamed(usable, chosen)) << chosen;
  if (builtWithPathNamed(kSearchPaths, kSearchPathCount, "AVX2")) {
    EXPECT_EQ(compilerSeesAvx2(), chosen == "AVX2") << chosen;
  }
  std::printf("search paths run here: %s; holds takes: %s\n",
              pathNames(usable).c_str(), chosen.c_str());
}

TEST(SearchPathsTest, EveryCountAndAlignmentAgainstTheGuards) {
  const GuardedSlots guarded;
  for (const SearchPath* path : usableSearchPaths()) {
    for (std::int32_t count = 0; count <= kMostSlots; ++count) {
      for (std::int32_t offset = 0; offset < kOffsets; ++offset) {
        SCOPED_TRACE(::testing::Message()
                     << path->name << ", " << count << " slots, " << offset
                     << " from the guard");
        checkAt(*path, guarded, guarded.end() - offset - count, count);
        checkAt(*path, guarded, guarded.first() + offset, count);
        if (::testing::Test::HasFatalFailure()) {
          return;
        }
      }
    }
  }
}

}  // namespace
