// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// createConcurrentStack and deleteConcurrentStack against a heap that can
// refuse any request: one request of the record and its slots together, a
// refusal gives null with nothing allocated, and a full stack's slots stay
// inside the block (the test heap checks the bytes past it on release).
// This binary builds the unit with test_heap.cpp in place of heap.cpp.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "boundedstack/concurrent_stack.h"
#include "support/heap_checked_test.h"
#include "support/test_heap.h"

namespace {

using boundedstack::ConcurrentSlot;
using boundedstack::ConcurrentStack;

class ConcurrentHeapTest : public HeapCheckedTest,
                           public ::testing::WithParamInterface<std::int32_t> {
};

TEST_P(ConcurrentHeapTest, OneRequestAndAFullStackInsideIt) {
  test_heap::reset(0);
  ConcurrentStack* stack = boundedstack::createConcurrentStack(GetParam());
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ((std::vector<std::size_t>{sizeof(ConcurrentStack) +
                                      static_cast<std::size_t>(GetParam()) *
                                          sizeof(ConcurrentSlot)}),
            test_heap::requestSizes());
  for (std::int32_t value = 0; value < GetParam(); ++value) {
    EXPECT_TRUE(tryPush(stack, value));
  }
  EXPECT_FALSE(tryPush(stack, -1));
  boundedstack::deleteConcurrentStack(stack);
}

TEST_P(ConcurrentHeapTest, RefusedGivesNullAndLeavesNothing) {
  test_heap::reset(1);
  EXPECT_EQ(nullptr, boundedstack::createConcurrentStack(GetParam()));
  EXPECT_EQ(1, test_heap::requests());
  // The next request is granted: nothing was left half made.
  ConcurrentStack* stack = boundedstack::createConcurrentStack(GetParam());
  EXPECT_NE(nullptr, stack);
  boundedstack::deleteConcurrentStack(stack);
}

INSTANTIATE_TEST_SUITE_P(Capacities, ConcurrentHeapTest,
                         ::testing::Values(0, 1, 7, 100));

// A negative capacity asks the heap for nothing.
TEST(ConcurrentHeap, NegativeCapacityAsksNothing) {
  test_heap::reset(0);
  EXPECT_EQ(nullptr, boundedstack::createConcurrentStack(-1));
  EXPECT_EQ(0, test_heap::requests());
}

}  // namespace
