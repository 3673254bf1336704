// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// StackPtr and makeStack on the test heap: each handle makes its stack with
// one createStack, and releases it through deleteStack exactly once, on
// every way out of its life. A deleter that releases nothing, or releases
// the record without its array, or anything twice, fails here.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/heap_checked_test.h"
#include "support/test_heap.h"

namespace {

using boundedstack::makeStack;
using boundedstack::Stack;
using boundedstack::StackPtr;

// The requests of one createStack(capacity) with capacity > 0.
std::vector<std::size_t> requestsFor(std::int32_t capacity) {
  return {sizeof(Stack),
          static_cast<std::size_t>(capacity) * sizeof(std::int32_t)};
}

using StackPtrTest = HeapCheckedTest;

TEST_F(StackPtrTest, MakeStackCreatesOnce) {
  test_heap::reset(0);
  {
    const StackPtr stack = makeStack(8);
    ASSERT_NE(nullptr, stack);
    EXPECT_EQ(requestsFor(8), test_heap::requestSizes());
    EXPECT_EQ(2U, test_heap::liveBlocks());
    EXPECT_EQ(8, stack->capacity);
  }
  EXPECT_EQ(2, test_heap::requests());
}

TEST_F(StackPtrTest, NullWhereCreateStackGivesNull) {
  for (const int refused : {1, 2}) {
    SCOPED_TRACE(refused);
    test_heap::reset(refused);
    EXPECT_EQ(nullptr, makeStack(8));
    EXPECT_EQ(refused, test_heap::requests());
    EXPECT_EQ(0U, test_heap::liveBlocks());
  }
  test_heap::reset(0);
  EXPECT_EQ(nullptr, makeStack(-1));
  EXPECT_EQ(0, test_heap::requests());
}

struct WayOutCase {
  const char* name;
  int stacksMade;
  std::function<void()> run;
};

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

class StackPtrWayOutTest : public HeapCheckedTest,
                           public ::testing::WithParamInterface<WayOutCase> {};

// Whatever the handles went through, every stack made is released once:
// TearDown sees nothing live and no release of a block twice.
TEST_P(StackPtrWayOutTest, ReleasesEachStackOnce) {
  test_heap::reset(0);
  GetParam().run();
  EXPECT_EQ(2 * GetParam().stacksMade, test_heap::requests());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackPtrWayOutTest,
    ::testing::ValuesIn(std::vector<WayOutCase>{
        {"ScopeEnd", 1, [] { const StackPtr stack = makeStack(4); }},
        {"Reset", 1,
         [] {
           StackPtr stack = makeStack(4);
           stack.reset();
           EXPECT_EQ(0U, test_heap::liveBlocks());
         }},
        {"MovedFrom", 1,
         [] {
           StackPtr from = makeStack(4);
           const StackPtr to = std::move(from);
           EXPECT_EQ(nullptr, from);  // NOLINT(bugprone-use-after-move)
         }},
        {"AssignedOver", 2,
         [] {
           StackPtr first = makeStack(4);
           first = makeStack(5);
           EXPECT_EQ(2U, test_heap::liveBlocks());
           EXPECT_EQ(5, first->capacity);
         }},
        {"NullHandle", 0, [] { const StackPtr none = makeStack(-1); }},
        {"AfterUse", 1,
         [] {
           const StackPtr stack = makeStack(2);
           push(stack.get(), 7);
           pop(stack.get());
         }},
    }));

}  // namespace
