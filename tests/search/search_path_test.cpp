// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Each of the library's paths this processor can run, put in use as the
// library chooses its own, and then its search (holds) at every count from
// none to several of the longest blocks, from every alignment, right
// against a page that cannot be read on either side, with the slots just
// outside holding the value sought. And the path in use is the one that
// runs, for search and printStack alike.

#include <gtest/gtest.h>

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

using boundedstack::stack_internal::found;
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

// The AVX2 path where the compiler's reading of the processor says AVX2,
// and never where it does not: held against the compiler, not against the
// library's own choice.
TEST(PathsTest, ChosenByTheProcessorsFeatures) {
  const std::string chosen = boundedstack::stack_internal::chosenPath().name;
  const std::vector<const Path*> usable = usablePaths();
  EXPECT_EQ(chosen, usable.back()->name);
  if (builtWithPathNamed("AVX2")) {
    EXPECT_EQ(compilerSeesAvx2(), chosen == "AVX2") << chosen;
  }
  std::printf("paths run here: %s; the library takes: %s\n",
              pathNames(usable).c_str(), chosen.c_str());
}

// What a path in use did: the calls of its parts, for the test below.
int longScans = 0;
int formats = 0;
std::int32_t scanSaysHeld(const std::int32_t* /*slots*/,
                          const std::int32_t* /*end*/, std::int32_t /*value*/,
                          std::int32_t ifHeld) {
  ++longScans;
  return ifHeld;
}
char* formatSaysX(const std::int32_t** next, const std::int32_t* last,
                  char* out, std::ptrdiff_t /*room*/) {
  *next = last;
  *out = 'X';
  ++formats;
  return out + 1;
}
bool always() { return true; }

// A stack over `items`, holding 0 to size-1.
boundedstack::Stack stackOf(std::vector<std::int32_t>& items) {
  const auto size = static_cast<std::int32_t>(items.size());
  boundedstack::Stack stack = boundedstack::stackOver(items.data(), size);
  for (std::int32_t i = 0; i < size; ++i) {
    push(&stack, i);
  }
  return stack;
}

// search and printStack run the path in use, whatever it is: here one
// whose long scan finds everything and whose format writes "X". The
// library's search of no more than the long scan's threshold never takes
// it; one slot more does. A build without vectors has no long scan: search
// compares one by one.
TEST(PathsTest, SearchAndPrintRunThePathInUse) {
  const Path marked{"marked", scanSaysHeld, formatSaysX, always};
  const PathInUse inUse(marked);
  std::vector<std::int32_t> items(100);
  const boundedstack::Stack stack = stackOf(items);
  const std::int32_t threshold = boundedstack::stack_internal::kLongScanAbove;
#ifdef BOUNDEDSTACK_HAVE_VECTORS
  EXPECT_EQ(-5, search(&stack, -5));
  EXPECT_TRUE(contains(&stack, -5));
  EXPECT_EQ(2, longScans);
  EXPECT_FALSE(holds(items.data(), threshold, -5));
  EXPECT_EQ(-1, found(items.data(), threshold, -5));
  EXPECT_EQ(2, longScans);
  EXPECT_TRUE(holds(items.data(), threshold + 1, -5));
  EXPECT_EQ(-5, found(items.data(), threshold + 1, -5));
  EXPECT_EQ(4, longScans);
#else
  EXPECT_EQ(-1, search(&stack, -5));
  EXPECT_FALSE(holds(items.data(), threshold + 1, -5));
  EXPECT_EQ(0, longScans);
#endif
  EXPECT_EQ("X\n", writtenToFile([&](std::FILE* file) {
              boundedstack::printStack(&stack, file);
            }));
  EXPECT_EQ(1, formats);
}

TEST(PathsTest, EverySearchCountAndAlignmentAgainstTheGuards) {
  const GuardedSlots guarded;
  for (const Path* path : usablePaths()) {
    const PathInUse inUse(*path);
    for (std::int32_t count = 0; count <= kMostSlots; ++count) {
      for (std::int32_t offset = 0; offset < kOffsets; ++offset) {
        SCOPED_TRACE(::testing::Message()
                     << path->name << ", " << count << " slots, " << offset
                     << " from the guard");
        checkAt(guarded, guarded.end() - offset - count, count);
        checkAt(guarded, guarded.first() + offset, count);
        if (::testing::Test::HasFatalFailure()) {
          return;
        }
      }
    }
  }
}

}  // namespace
