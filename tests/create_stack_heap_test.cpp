// createStack and deleteStack against a heap that can refuse any request and
// answers zero-byte requests with null. This binary builds the unit with
// STACK_TEST_HEAP, so its heap requests go through the test heap.

#include <gtest/gtest.h>

#include <cstdint>

#include "boundedstack/stack.h"
#include "test_heap.h"

namespace {

class CreateStackHeapTest : public ::testing::TestWithParam<std::int32_t> {
 protected:
  void TearDown() override {
    EXPECT_EQ(0U, test_heap::liveBlocks());
    EXPECT_EQ(0, test_heap::badReleases());
    EXPECT_EQ(0, test_heap::overruns());
  }
};

TEST_P(CreateStackHeapTest, DeleteReleasesEverything) {
  test_heap::reset(0);
  Stack* stack = createStack(GetParam());
  ASSERT_NE(nullptr, stack);
  EXPECT_LT(0U, test_heap::liveBlocks());
  EXPECT_EQ(0, deleteStack(stack));
}

// Every slot is written, and nothing past the array.
TEST_P(CreateStackHeapTest, FullStackStaysInsideItsArray) {
  test_heap::reset(0);
  Stack* stack = createStack(GetParam());
  ASSERT_NE(nullptr, stack);
  for (std::int32_t value = 0; value < GetParam(); ++value) {
    push(stack, value);
  }
  EXPECT_EQ(GetParam(), stack->size);
  deleteStack(stack);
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

TEST(CreateStackNegativeHeapTest, AsksForNothing) {
  test_heap::reset(0);
  EXPECT_EQ(nullptr, createStack(-1));
  EXPECT_EQ(0, test_heap::requests());
  EXPECT_EQ(0U, test_heap::liveBlocks());
}

}  // namespace
