// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Every operation called on a StackPtr, found through argument-dependent
// lookup with no using-declaration, does what it does on the Stack* inside.

#include "boundedstack/stack_ptr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "boundedstack/stack.h"
#include "support/refusal_text.h"
#include "support/stack_fixture.h"

namespace {

using Values = std::vector<std::int32_t>;

using StackPtrCallsTest = StackTest;

// Takes a stack of capacity 2 from empty to full and back to empty, checking the refusal text at
// both ends.
TEST_F(StackPtrCallsTest, PushPopAndPeek) {
  const boundedstack::StackPtr stack = boundedstack::makeStack(2);
  // An ASSERT ends the test on null, before stack->size and *stack would dereference it.
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] {
              push(stack, 7);
              push(stack, 8);
            }));
  EXPECT_EQ(kFullText, capture([&] { push(stack, 9); }));
  EXPECT_EQ((Values{7, 8}), heldValues(*stack));
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack); }));
  EXPECT_EQ(8, top);
  EXPECT_EQ("", capture([&] { pop(stack); }));
  EXPECT_EQ(7, peek(stack));
  pop(stack);
  EXPECT_EQ(kEmptyText, capture([&] { pop(stack); }));
  // top still holds 8 from the earlier peek, so the -1 checked next can only come from this
  // refused peek.
  EXPECT_EQ(kEmptyText, capture([&] { top = peek(stack); }));
  EXPECT_EQ(-1, top);
  EXPECT_EQ(0, stack->size);
}

TEST_F(StackPtrCallsTest, Queries) {
  const boundedstack::StackPtr stack = makeStack(2, {-1});
  ASSERT_NE(nullptr, stack);
  // Each result starts at a value the checks below reject, so a query that assigned nothing would
  // fail.
  bool empty = true;
  bool full = true;
  bool minusOne = false;
  bool seven = true;
  std::int32_t found = 0;
  EXPECT_EQ("", capture([&] {
              empty = isEmpty(stack);
              full = isFull(stack);
              minusOne = contains(stack, -1);
              seven = contains(stack, 7);
              found = search(stack, 7);
            }));
  EXPECT_FALSE(empty);
  EXPECT_FALSE(full);
  EXPECT_TRUE(minusOne);
  EXPECT_FALSE(seven);
  // search gives back the value itself when held, as 7 does below, and -1 when not. This stack
  // holds -1, so only contains can tell the two apart.
  EXPECT_EQ(-1, found);
  push(stack, 7);
  EXPECT_TRUE(isFull(stack));
  EXPECT_TRUE(contains(stack, 7));
  EXPECT_EQ(7, search(stack, 7));
  const boundedstack::StackPtr fresh = makeStack(2);
  ASSERT_NE(nullptr, fresh);
  EXPECT_TRUE(isEmpty(fresh));
}

TEST_F(StackPtrCallsTest, PrintStack) {
  const boundedstack::StackPtr stack = makeStack(4, {7, -1, 9});
  ASSERT_NE(nullptr, stack);
  // A space follows each value, the last included, before the newline.
  EXPECT_EQ("7 -1 9 \n", capture([&] { printStack(stack); }));
  std::string toStdout;
  const std::string toFile = writtenToFile([&](std::FILE* file) {
    // Standard output is captured while the file is written, so text sent to the wrong stream
    // shows up in toStdout.
    toStdout = capture([&] { printStack(stack, file); });
  });
  EXPECT_EQ("7 -1 9 \n", toFile);
  EXPECT_EQ("", toStdout);
}

}  // namespace
