// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// isEmpty and isFull: what a caller asks before it acts. They answer from
// the record alone, write nothing and change nothing. (contains is tested
// with search, in search_test.cpp.)

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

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

}  // namespace
