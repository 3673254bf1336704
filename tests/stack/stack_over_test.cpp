// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Stacks with no heap: stackOver's record over the caller's array, and one
// made as an aggregate, on which every operation does what it does on a
// stack from createStack; and held, the view of the held values.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::Stack;
using boundedstack::stackOver;
using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

using StackOverTest = StackTest;

TEST_F(StackOverTest, EmptyOverTheCallersArray) {
  std::array<std::int32_t, 3> items{};
  // The record keeps the caller's pointer rather than a copy of the array, so the array has to
  // live as long as the record is used.
  const Stack stack = stackOver(items.data(), 3);
  EXPECT_EQ(items.data(), stack.items);
  EXPECT_EQ(3, stack.capacity);
  EXPECT_EQ(0, stack.size);
  EXPECT_EQ(-1, stack.topValue);
}

TEST_F(StackOverTest, NegativeCapacityIsNone) {
  // A negative capacity is stored as 0 instead of being refused with null as createStack does.
  // Size 0 then equals capacity 0, so the record is full and empty at once, and the null array is
  // never needed for a slot.
  for (const std::int32_t capacity : {-1, -8, INT32_MIN}) {
    const Stack stack = stackOver(nullptr, capacity);
    EXPECT_EQ(0, stack.capacity) << capacity;
    EXPECT_TRUE(isFull(&stack));
    EXPECT_TRUE(isEmpty(&stack));
  }
}

TEST_F(StackOverTest, IsAConstantExpression) {
  // Static, because a constexpr record can hold only the address of an object with static storage;
  // a plain local array would not compile here.
  static std::int32_t items[2];
  constexpr Stack stack = stackOver(items, 2);
  static_assert(stack.capacity == 2 && stack.size == 0 && stack.topValue == -1,
                "stackOver at compile time");
  EXPECT_EQ(items, stack.items);
}

// The same steps on a stack from createStack, one over an array, and one
// made as an aggregate: the same results, the same bytes written, the same
// fields and held values after each.
TEST_F(StackOverTest, EveryOperationAsOnTheHeap) {
  using Step = std::function<std::int32_t(Stack*)>;
  // Order matters, since each step acts on what the earlier ones left. With capacity 3, the first
  // pop is refused, 1, -1 and 3 fill the stack, and the push of 4 is refused; tryPop then takes 3,
  // two pops empty the stack and the third is refused. Steps ending in 0 are compared only by
  // their text and the state they leave.
  const std::vector<Step> steps{
      [](Stack* s) { return search(s, 1); },
      [](Stack* s) { return peek(s); },
      [](Stack* s) { return (pop(s), 0); },
      [](Stack* s) { return (push(s, 1), 0); },
      [](Stack* s) { return (push(s, -1), 0); },
      [](Stack* s) { return static_cast<std::int32_t>(tryPush(s, 3)); },
      [](Stack* s) { return (push(s, 4), 0); },
      [](Stack* s) { return (printStack(s), 0); },
      [](Stack* s) { return static_cast<std::int32_t>(contains(s, -1)); },
      [](Stack* s) { return search(s, 3); },
      [](Stack* s) { return peek(s); },
      [](Stack* s) { return static_cast<std::int32_t>(isFull(s)); },
      [](Stack* s) {
        std::int32_t out = 0;
        // -2 stands for a refused tryPop; no step pushes it, so it cannot be mistaken for a popped
        // -1.
        return tryPop(s, &out) ? out : -2;
      },
      [](Stack* s) { return (pop(s), 0); },
      [](Stack* s) { return (pop(s), 0); },
      [](Stack* s) { return (pop(s), 0); },
      [](Stack* s) { return static_cast<std::int32_t>(isEmpty(s)); },
      [](Stack* s) { return (printStack(s), 0); },
  };
  const StackPtr heap = makeStack(3);
  ASSERT_NE(nullptr, heap);
  std::array<std::int32_t, 3> overItems{};
  Stack over = stackOver(overItems.data(), 3);
  std::array<std::int32_t, 3> aggregateItems{};
  // Made by hand, the record must start as stackOver leaves it: size 0 and topValue -1.
  Stack aggregate{aggregateItems.data(), 3, 0, -1};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i);
    std::int32_t expected = 0;
    // The heap stack takes the step first, and its text, result and state become the standard for
    // the other two.
    const std::string written =
        capture([&] { expected = steps[i](heap.get()); });
    for (Stack* stack : {&over, &aggregate}) {
      std::int32_t result = 0;
      EXPECT_EQ(written, capture([&] { result = steps[i](stack); }));
      EXPECT_EQ(expected, result);
      EXPECT_EQ(heap->size, stack->size);
      EXPECT_EQ(heap->topValue, stack->topValue);
      EXPECT_EQ(heldValues(*heap), heldValues(*stack));
    }
  }
}

using HeldTest = StackTest;

TEST_F(HeldTest, BottomToTop) {
  const StackPtr stack = makeStack(4, {7, -1, 9});
  ASSERT_NE(nullptr, stack);
  Values seen;
  for (const std::int32_t value : held(stack.get())) {
    seen.push_back(value);
  }
  EXPECT_EQ((Values{7, -1, 9}), seen);
  EXPECT_EQ(3, held(stack).size());
}

TEST_F(HeldTest, PoppedValuesAreNotInIt) {
  const StackPtr stack = makeStack(4, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  pop(stack.get());
  // The two ends come from separate views, which pair up because both refer to the stack's own
  // slots.
  EXPECT_EQ((Values{7}), Values(held(stack).begin(), held(stack).end()));
}

TEST_F(HeldTest, Empty) {
  const StackPtr fresh = makeStack(4);
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, fresh);
  ASSERT_NE(nullptr, zero);
  // Pointers to the handles, since a list of the handles themselves would have to copy them.
  for (const StackPtr* stack : {&fresh, &zero}) {
    EXPECT_EQ(held(*stack).begin(), held(*stack).end());
    EXPECT_EQ(0, held(*stack).size());
  }
}

}  // namespace
