// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// isEmpty, isFull and contains: what a caller asks before it acts. They
// answer from the record and the held slots alone, write nothing and change
// nothing, and tell -1 held from -1 as "no value".

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "stack_fixture.h"

namespace {

using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A stack with `pushed` pushed and then `pops` popped, and what the two
// queries must say of it.
struct StateCase {
  const char* name;
  std::int32_t capacity;
  Values pushed;
  int pops;
  bool empty;
  bool full;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class EmptyAndFullTest : public StackTest,
                         public ::testing::WithParamInterface<StateCase> {};

TEST_P(EmptyAndFullTest, AnswersFromSizeAlone) {
  const StateCase& c = GetParam();
  const StackPtr stack = makeStack(c.capacity);
  ASSERT_NE(nullptr, stack);
  capture([&] {
    for (const std::int32_t value : c.pushed) {
      push(stack.get(), value);
    }
    for (int i = 0; i < c.pops; ++i) {
      pop(stack.get());
    }
  });
  const boundedstack::Stack before = *stack;
  bool empty = false;
  bool full = false;
  EXPECT_EQ("", capture([&] {
              empty = isEmpty(stack.get());
              full = isFull(stack.get());
            }));
  EXPECT_EQ(c.empty, empty);
  EXPECT_EQ(c.full, full);
  EXPECT_EQ(before.size, stack->size);
  EXPECT_EQ(before.topValue, stack->topValue);
}

INSTANTIATE_TEST_SUITE_P(
    States, EmptyAndFullTest,
    ::testing::ValuesIn(std::vector<StateCase>{
        {"Fresh", 8, {}, 0, true, false},
        {"Holding", 8, {7, 8}, 0, false, false},
        {"Full", 3, {7, 8, 9}, 0, false, true},
        {"FullAfterARefusedPush", 2, {7, 8, 9}, 0, false, true},
        {"PoppedFromFull", 3, {7, 8, 9}, 1, false, false},
        {"PoppedToEmpty", 3, {7, 8}, 2, true, false},
        {"RefusedPop", 3, {}, 1, true, false},
        {"MinusOneOnTop", 3, {5, -1}, 0, false, false},
        {"OnlyMinusOne", 1, {-1}, 0, false, true},
        {"CapacityZero", 0, {}, 0, true, true},
        {"CapacityZeroAfterARefusedPush", 0, {4}, 0, true, true},
    }));

// contains --------------------------------------------------------------

using ContainsTest = StackTest;

TEST_F(ContainsTest, HeldValues) {
  const Values held{7, kMin, 3, kMax, 0, -5};
  const StackPtr stack = makeStack(8);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : held) {
    push(stack.get(), value);
  }
  for (const std::int32_t value : held) {
    SCOPED_TRACE(value);
    bool found = false;
    EXPECT_EQ("", capture([&] { found = contains(stack.get(), value); }));
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(held, heldValues(*stack));
}

TEST_F(ContainsTest, Missing) {
  const StackPtr stack = makeStack(8, {7, 8});
  const StackPtr empty = makeStack(8);
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, stack);
  ASSERT_NE(nullptr, empty);
  ASSERT_NE(nullptr, zero);
  for (const std::int32_t value : {6, 9, -7, -1, kMin, kMax}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(contains(stack.get(), value));
    EXPECT_FALSE(contains(empty.get(), value));
    EXPECT_FALSE(contains(zero.get(), value));
  }
}

TEST_F(ContainsTest, PoppedValuesAreNeverFound) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_FALSE(contains(stack.get(), 8));
  EXPECT_TRUE(contains(stack.get(), 7));
}

// What search cannot tell: -1 held, wherever it lies, search's inline
// slots and the library's part alike.
TEST_F(ContainsTest, MinusOneWhereSearchCannotTell) {
  for (const std::int32_t held : {1, 2, 8, 9, 10, 64, 100, 300}) {
    for (const std::int32_t at : {0, held / 2, held - 1}) {
      SCOPED_TRACE(::testing::Message() << "-1 at " << at << " of " << held);
      const StackPtr stack = makeStack(held);
      ASSERT_NE(nullptr, stack);
      for (std::int32_t slot = 0; slot < held; ++slot) {
        push(stack.get(), slot == at ? -1 : slot);
      }
      EXPECT_TRUE(contains(stack.get(), -1));
      EXPECT_EQ(-1, search(stack.get(), -1));
    }
  }
}

}  // namespace
