// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// tryPush, tryPop and tryPeek, on a Stack*, on a StackPtr and as the C
// face's boundedstack_try_*: push, pop and peek that say whether they
// acted and write nothing, to standard output or to standard error,
// refused or not; a refusal changes nothing, the caller's `*out` included.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/stack_fixture.h"
#include "support/stdout_capture.h"

namespace {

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

// The three forms each case runs in.
enum class Form { kPointer, kHandle, kC };
constexpr Form kForms[] = {Form::kPointer, Form::kHandle, Form::kC};

const char* formName(Form form) {
  switch (form) {
    case Form::kPointer:
      return "on a Stack*";
    case Form::kHandle:
      return "on a StackPtr";
    case Form::kC:
      return "from the C face";
  }
  return "?";
}

class TryTest : public StackTest,
                public ::testing::WithParamInterface<TryCase> {
 protected:
  // Runs `call` in each form on a stack of the case's own and checks the
  // case's outcome, and that nothing was written to either stream.
  template <typename Call>
  void check(Call call) {
    const TryCase& c = GetParam();
    for (const Form form : kForms) {
      SCOPED_TRACE(formName(form));
      const StackPtr stack = makeStack(c.capacity, {});
      ASSERT_NE(nullptr, stack);
      for (const std::int32_t value : c.before) {
        push(stack.get(), value);
      }
      std::int32_t out = kUntouched;
      bool done = !c.done;
      std::string toStdout;
      const std::string toStderr = errors([&] {
        toStdout = capture([&] { done = call(stack, form, c.value, &out); });
      });
      EXPECT_EQ("", toStdout);
      EXPECT_EQ("", toStderr);
      EXPECT_EQ(c.done, done);
      EXPECT_EQ(c.out, out);
      EXPECT_EQ(c.after, heldValues(*stack));
      EXPECT_EQ(c.top, stack->topValue);
      EXPECT_EQ(c.capacity, stack->capacity);
    }
  }

  StderrCapture errors;
};

std::string caseName(const ::testing::TestParamInfo<TryCase>& test) {
  return test.param.name;
}

using TryPushTest = TryTest;

TEST_P(TryPushTest, PushesOrSaysNo) {
  check(
      [](const StackPtr& stack, Form form, std::int32_t value, std::int32_t*) {
        switch (form) {
          case Form::kPointer:
            return tryPush(stack.get(), value);
          case Form::kHandle:
            return tryPush(stack, value);
          case Form::kC:
            return boundedstack_try_push(stack.get(), value);
        }
        return false;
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
  check([](const StackPtr& stack, Form form, std::int32_t, std::int32_t* out) {
    switch (form) {
      case Form::kPointer:
        return tryPop(stack.get(), out);
      case Form::kHandle:
        return tryPop(stack, out);
      case Form::kC:
        return boundedstack_try_pop(stack.get(), out);
    }
    return false;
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
  check([](const StackPtr& stack, Form form, std::int32_t, std::int32_t* out) {
    switch (form) {
      case Form::kPointer:
        return tryPeek(stack.get(), out);
      case Form::kHandle:
        return tryPeek(stack, out);
      case Form::kC:
        return boundedstack_try_peek(stack.get(), out);
    }
    return false;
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

}  // namespace
