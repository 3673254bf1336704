// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// tryPush, tryPop and tryPeek: push, pop and peek that say whether they
// acted and write nothing, refused or not; a refusal changes nothing, the
// caller's `*out` included.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::Stack;
using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// What `*out` holds before a call; no case pushes it.
constexpr std::int32_t kUntouched = 424242;

// A stack of `capacity` with `before` pushed; one call; what it returns,
// what it puts in `*out` (kUntouched if nothing), and the held values and
// top after it.
struct TryCase {
  const char* name;
  std::int32_t capacity;
  Values before;
  std::int32_t value;  // what tryPush pushes
  bool done;
  std::int32_t out;
  Values after;
  std::int32_t top;
};

void PrintTo(const TryCase& c, std::ostream* os) { *os << c.name; }

class TryTest : public StackTest,
                public ::testing::WithParamInterface<TryCase> {
 protected:
  // Runs `call` on the case's stack and checks the case's outcome, and that
  // nothing was written.
  template <typename Call>
  void check(Call call) {
    const TryCase& c = GetParam();
    const StackPtr stack = makeStack(c.capacity, {});
    ASSERT_NE(nullptr, stack);
    for (const std::int32_t value : c.before) {
      push(stack.get(), value);
    }
    std::int32_t out = kUntouched;
    bool done = !c.done;
    EXPECT_EQ("", capture([&] { done = call(stack.get(), c.value, &out); }));
    EXPECT_EQ(c.done, done);
    EXPECT_EQ(c.out, out);
    EXPECT_EQ(c.after, heldValues(*stack));
    EXPECT_EQ(c.top, stack->topValue);
    EXPECT_EQ(c.capacity, stack->capacity);
  }
};

std::string caseName(const ::testing::TestParamInfo<TryCase>& test) {
  return test.param.name;
}

using TryPushTest = TryTest;

TEST_P(TryPushTest, PushesOrSaysNo) {
  check([](Stack* stack, std::int32_t value, std::int32_t*) {
    return tryPush(stack, value);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TryPushTest,
    ::testing::ValuesIn(std::vector<TryCase>{
        {"OntoEmpty", 2, {}, 7, true, kUntouched, {7}, 7},
        {"UpToFull", 2, {7}, kMin, true, kUntouched, {7, kMin}, kMin},
        {"MinusOne", 2, {7}, -1, true, kUntouched, {7, -1}, -1},
        {"Full", 2, {7, 8}, 9, false, kUntouched, {7, 8}, 8},
        {"FullWithMinusOneOnTop",
         2,
         {7, -1},
         9,
         false,
         kUntouched,
         {7, -1},
         -1},
        {"CapacityZero", 0, {}, kMax, false, kUntouched, {}, -1},
    }),
    caseName);

using TryPopTest = TryTest;

TEST_P(TryPopTest, PopsIntoOutOrSaysNo) {
  check([](Stack* stack, std::int32_t, std::int32_t* out) {
    return tryPop(stack, out);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TryPopTest,
    ::testing::ValuesIn(std::vector<TryCase>{
        {"ExposesTheValueBelow", 4, {7, kMax}, 0, true, kMax, {7}, 7},
        {"LastValue", 4, {kMin}, 0, true, kMin, {}, -1},
        {"MinusOneOnTop", 4, {7, -1}, 0, true, -1, {7}, 7},
        {"DownOntoMinusOne", 4, {-1, 7}, 0, true, 7, {-1}, -1},
        {"Empty", 4, {}, 0, false, kUntouched, {}, -1},
        {"CapacityZero", 0, {}, 0, false, kUntouched, {}, -1},
    }),
    caseName);

using TryPeekTest = TryTest;

TEST_P(TryPeekTest, CopiesTheTopOrSaysNo) {
  check([](Stack* stack, std::int32_t, std::int32_t* out) {
    return tryPeek(stack, out);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TryPeekTest,
    ::testing::ValuesIn(std::vector<TryCase>{
        {"Top", 4, {7, kMax}, 0, true, kMax, {7, kMax}, kMax},
        {"MinusOneOnTop", 4, {7, -1}, 0, true, -1, {7, -1}, -1},
        {"Full", 1, {kMin}, 0, true, kMin, {kMin}, kMin},
        {"Empty", 4, {}, 0, false, kUntouched, {}, -1},
        {"CapacityZero", 0, {}, 0, false, kUntouched, {}, -1},
    }),
    caseName);

// On a handle, as on a Stack*.
TEST(TryOnAHandleTest, AllThree) {
  const StackPtr stack = boundedstack::makeStack(1);
  ASSERT_NE(nullptr, stack);
  std::int32_t out = kUntouched;
  EXPECT_TRUE(tryPush(stack, 5));
  EXPECT_FALSE(tryPush(stack, 6));
  EXPECT_TRUE(tryPeek(stack, &out));
  EXPECT_EQ(5, out);
  EXPECT_TRUE(tryPop(stack, &out));
  EXPECT_FALSE(tryPop(stack, &out));
  EXPECT_EQ(5, out);
}

}  // namespace
