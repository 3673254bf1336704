// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// createStack and deleteStack against a heap that can refuse any request and
// answers zero-byte requests with null. This binary builds the unit with
// test_heap.cpp in place of src/heap.cpp, so its heap requests go through
// the test heap.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "boundedstack/stack.h"
#include "support/heap_checked_test.h"
#include "support/refusal_text.h"
#include "support/stdout_capture.h"
#include "support/test_heap.h"

namespace {

using boundedstack::createStack;
using boundedstack::Stack;
using Sizes = std::vector<std::size_t>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The most slots whose byte count size_t can hold.
constexpr std::size_t kMaxSlots = SIZE_MAX / sizeof(std::int32_t);

class CreateStackHeapTest : public HeapCheckedTest,
                            public ::testing::WithParamInterface<std::int32_t> {
};

TEST_P(CreateStackHeapTest, DeleteReleasesEverything) {
  test_heap::reset(0);
  Stack* stack = createStack(GetParam());
  ASSERT_NE(nullptr, stack);
  EXPECT_LT(0U, test_heap::liveBlocks());
  EXPECT_EQ(0, deleteStack(stack));
}

// Every slot is written, and a refused push onto the full stack writes
// nothing past the array: the guard bytes are checked on release.
TEST_P(CreateStackHeapTest, FullStackStaysInsideItsArray) {
  test_heap::reset(0);
  Stack* stack = createStack(GetParam());
  ASSERT_NE(nullptr, stack);
  for (std::int32_t value = 0; value < GetParam(); ++value) {
    push(stack, value);
  }
  EXPECT_EQ(GetParam(), stack->size);
  StdoutCapture capture;
  EXPECT_EQ(kFullText, capture([&] { push(stack, -1); }));
  EXPECT_EQ(GetParam(), stack->size);
  deleteStack(stack);
  EXPECT_EQ(0, test_heap::overruns());
}

// Refuses each request that a successful createStack makes, one at a time:
// every refusal must give null and leave nothing allocated.
TEST_P(CreateStackHeapTest, EachRequestRefusedInTurn) {
  test_heap::reset(0);
  Stack* unrefused = createStack(GetParam());
  ASSERT_NE(nullptr, unrefused);
  deleteStack(unrefused);
  const int requests = test_heap::requests();
  ASSERT_LE(1, requests);

  for (int refused = 1; refused <= requests; ++refused) {
    SCOPED_TRACE(refused);
    test_heap::reset(refused);
    EXPECT_EQ(nullptr, createStack(GetParam()));
    EXPECT_EQ(refused, test_heap::requests());
    EXPECT_EQ(0U, test_heap::liveBlocks());
  }
}

TEST_P(CreateStackHeapTest, UsableAfterARefusal) {
  test_heap::reset(1);
  ASSERT_EQ(nullptr, createStack(GetParam()));
  Stack* stack = createStack(GetParam());
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(GetParam(), stack->capacity);
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ(-1, stack->topValue);
  deleteStack(stack);
}

INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackHeapTest,
                         ::testing::Values(0, 1, 8));

// The exact requests: the record, then 4 bytes a slot. The array request is
// refused, so that even the largest capacity allocates nothing.
class CreateStackRequestTest
    : public HeapCheckedTest,
      public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(CreateStackRequestTest, RecordThenFourBytesASlot) {
  const auto slots = static_cast<std::size_t>(GetParam());
  if (slots > kMaxSlots) {
    GTEST_SKIP() << "the byte count does not fit in size_t here; "
                    "GuardWhereSizeTIsNarrow covers it";
  }
  test_heap::reset(2);
  EXPECT_EQ(nullptr, createStack(GetParam()));
  EXPECT_EQ((Sizes{sizeof(Stack), slots * sizeof(std::int32_t)}),
            test_heap::requestSizes());
}

// Around 2^29 and 2^30 slots, the byte count leaves 32-bit arithmetic.
INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackRequestTest,
                         ::testing::Values(1, 8, (1 << 29) - 1, 1 << 29,
                                           (1 << 30) - 1, 1 << 30, kMax));

using CreateStackSizeTest = HeapCheckedTest;

TEST_F(CreateStackSizeTest, CapacityZeroAsksForTheRecordOnly) {
  test_heap::reset(0);
  Stack* stack = createStack(0);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ((Sizes{sizeof(Stack)}), test_heap::requestSizes());
  EXPECT_EQ(nullptr, stack->items);
  deleteStack(stack);
}

TEST_F(CreateStackSizeTest, NegativeAsksForNothing) {
  test_heap::reset(0);
  EXPECT_EQ(nullptr, createStack(-1));
  EXPECT_EQ(0, test_heap::requests());
}

// Where size_t is 32 bits, an array of 2^30 slots or more has a byte count
// that size_t cannot hold: createStack gives null before asking for anything.
TEST_F(CreateStackSizeTest, GuardWhereSizeTIsNarrow) {
  if (kMaxSlots >= static_cast<std::size_t>(kMax)) {
    GTEST_SKIP() << "size_t holds the byte count of every capacity here, so "
                    "createStack has no size guard";
  }
  const auto firstTooMany = static_cast<std::int32_t>(kMaxSlots + 1);
  for (const std::int32_t capacity : {firstTooMany, kMax}) {
    SCOPED_TRACE(capacity);
    test_heap::reset(0);
    EXPECT_EQ(nullptr, createStack(capacity));
    EXPECT_EQ(0, test_heap::requests());
  }
  test_heap::reset(2);
  EXPECT_EQ(nullptr, createStack(static_cast<std::int32_t>(kMaxSlots)));
  EXPECT_EQ((Sizes{sizeof(Stack), kMaxSlots * sizeof(std::int32_t)}),
            test_heap::requestSizes());
}

}  // namespace
