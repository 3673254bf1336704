// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared stack one call at a time: last in, first out, refusals that
// change nothing (the caller's `*out` included), the three ways to make
// one. What it does under
// threads is in the stress and linearizability suites.

#include "boundedstack/concurrent_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

#include "boundedstack/boundedstack.h"

namespace {

using boundedstack::ConcurrentSlot;
using boundedstack::ConcurrentStack;
using boundedstack::ConcurrentStackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kUntouched = 424242;

// The values popped until the stack refuses, top first; at most `most`.
Values drain(ConcurrentStack* stack, std::size_t most) {
  Values popped;
  std::int32_t out = 0;
  while (popped.size() < most && tryPop(stack, &out)) {
    popped.push_back(out);
  }
  return popped;
}

// A stack of `capacity`, `pushes` pushed in order: which were taken, and
// what comes back.
struct SequenceCase {
  const char* name;
  std::int32_t capacity;
  Values pushes;
  std::size_t taken;  // the first `taken` pushes succeed, the rest are refused
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class ConcurrentSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ConcurrentSequenceTest, LastInFirstOutUpToCapacity) {
  const SequenceCase& c = GetParam();
  const ConcurrentStackPtr stack =
      boundedstack::makeConcurrentStack(c.capacity);
  ASSERT_NE(nullptr, stack);
  for (std::size_t i = 0; i < c.pushes.size(); ++i) {
    EXPECT_EQ(i < c.taken, tryPush(stack, c.pushes[i])) << "push " << i;
  }
  Values expected(c.pushes.rbegin() +
                      static_cast<std::ptrdiff_t>(c.pushes.size() - c.taken),
                  c.pushes.rend());
  std::int32_t top = kUntouched;
  EXPECT_EQ(c.taken > 0, tryPeek(stack, &top));
  EXPECT_EQ(c.taken > 0 ? expected.front() : kUntouched, top);
  EXPECT_EQ(expected, drain(stack.get(), c.pushes.size() + 1));
  std::int32_t out = kUntouched;
  EXPECT_FALSE(tryPop(stack, &out));
  EXPECT_FALSE(tryPeek(stack, &out));
  EXPECT_EQ(kUntouched, out);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, ConcurrentSequenceTest,
    ::testing::ValuesIn(std::vector<SequenceCase>{
        {"CapacityZeroRefusesEverything", 0, {1, 2}, 0},
        {"OneSlot", 1, {7, 8}, 1},
        {"ExtremesAndMinusOne", 4, {kMin, -1, 0, kMax}, 4},
        {"PastFullIsRefused", 3, {1, 2, 3, 4, 5}, 3},
        {"Large", 1000, Values(1000, 5), 1000},
    }),
    [](const ::testing::TestParamInfo<SequenceCase>& param) {
      return param.param.name;
    });

// Slots come back after a pop: a stack filled and emptied many times over
// still holds `capacity`, and still answers in order.
TEST(ConcurrentStack, SlotsAreReused) {
  constexpr std::int32_t kCapacity = 5;
  const ConcurrentStackPtr stack = boundedstack::makeConcurrentStack(kCapacity);
  ASSERT_NE(nullptr, stack);
  for (std::int32_t round = 0; round < 50; ++round) {
    for (std::int32_t i = 0; i < kCapacity; ++i) {
      ASSERT_TRUE(tryPush(stack, round * 10 + i));
    }
    ASSERT_FALSE(tryPush(stack, -1));
    // Pop two, push one: the free slots come back in another order.
    std::int32_t out = 0;
    ASSERT_TRUE(tryPop(stack, &out));
    ASSERT_TRUE(tryPop(stack, &out));
    ASSERT_TRUE(tryPush(stack, -round));
    Values expected{-round};
    for (std::int32_t i = kCapacity - 3; i >= 0; --i) {
      expected.push_back(round * 10 + i);
    }
    ASSERT_EQ(expected, drain(stack.get(), kCapacity + 1)) << "round " << round;
  }
}

TEST(ConcurrentStack, NegativeCapacityGivesNull) {
  EXPECT_EQ(nullptr, boundedstack::createConcurrentStack(-1));
  EXPECT_EQ(nullptr, boundedstack::createConcurrentStack(kMin));
  EXPECT_EQ(nullptr, boundedstack_concurrent_create(-1));
  boundedstack::deleteConcurrentStack(nullptr);
  boundedstack_concurrent_delete(nullptr);
}

// Over the caller's slots, as a constant; and from C's init, which clears
// slots that were not zero.
ConcurrentSlot constantSlots[2];
ConcurrentStack constantStack =
    boundedstack::concurrentStackOver(constantSlots, 2);

TEST(ConcurrentStack, OverCallersSlots) {
  std::int32_t out = kUntouched;
  EXPECT_TRUE(tryPush(&constantStack, 1));
  EXPECT_TRUE(tryPush(&constantStack, 2));
  EXPECT_FALSE(tryPush(&constantStack, 3));
  EXPECT_EQ((Values{2, 1}), drain(&constantStack, 3));

  ConcurrentSlot slots[3];
  std::memset(slots, 0xa5, sizeof slots);
  boundedstack_concurrent stack;
  boundedstack_concurrent_init(&stack, slots, 3);
  for (std::int32_t value = 0; value < 4; ++value) {
    EXPECT_EQ(value < 3, boundedstack_concurrent_try_push(&stack, value));
  }
  EXPECT_TRUE(boundedstack_concurrent_try_peek(&stack, &out));
  EXPECT_EQ(2, out);
  EXPECT_EQ((Values{2, 1, 0}), drain(&stack, 4));

  // No slots, or a negative count of them: a stack that refuses every push.
  for (const std::int32_t capacity : {0, -4}) {
    boundedstack_concurrent_init(&stack, nullptr, capacity);
    EXPECT_FALSE(boundedstack_concurrent_try_push(&stack, 1)) << capacity;
    EXPECT_FALSE(boundedstack_concurrent_try_pop(&stack, &out)) << capacity;
  }
}

BOUNDEDSTACK_CONCURRENT_DEFINE(definedStack, 2);

TEST(ConcurrentStack, DefinedNeedsNoCall) {
  std::int32_t out = kUntouched;
  EXPECT_FALSE(boundedstack_concurrent_try_pop(&definedStack, &out));
  EXPECT_TRUE(boundedstack_concurrent_try_push(&definedStack, 5));
  EXPECT_TRUE(boundedstack_concurrent_try_push(&definedStack, 6));
  EXPECT_FALSE(boundedstack_concurrent_try_push(&definedStack, 7));
  EXPECT_TRUE(boundedstack_concurrent_try_pop(&definedStack, &out));
  EXPECT_EQ(6, out);
}

// Lock-free on every processor these tests run on under an operating
// system; only ARMv6-M (bare metal) says otherwise.
TEST(ConcurrentStack, LockFreeHere) {
  const ConcurrentStackPtr stack = boundedstack::makeConcurrentStack(1);
  EXPECT_TRUE(isLockFree(stack));
  EXPECT_TRUE(boundedstack_concurrent_is_lock_free());
}

}  // namespace
