// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The C face against the C++ operations it forwards to: seeded random
// sequences run through the boundedstack_* functions on one stack and
// through the C++ operations on another of the same capacity, side by side.
// After every step the two must agree on the result, the bytes written to
// standard output and to standard error, the bytes written to a file given
// to boundedstack_fprint, and every field of the record. Each stack is
// filled to its capacity and emptied again, with every query asked at each
// size on the way, so that search and contains run from C over every count
// from none to 300 and through every path the library takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/model_check.h"
#include "support/stack_fixture.h"
#include "support/stdout_capture.h"

namespace {

using boundedstack::Stack;

enum class Call {
  kPush,
  kPop,
  kPeek,
  kSearch,
  kContains,
  kIsEmpty,
  kIsFull,
  kPrint,
  kFprint,
  kTryPush,
  kTryPop,
  kTryPeek
};
constexpr int kCalls = 12;

const char* callName(Call call) {
  static const char* const kNames[kCalls] = {
      "push",    "pop",   "peek",   "search",   "contains", "is_empty",
      "is_full", "print", "fprint", "try_push", "try_pop",  "try_peek"};
  return kNames[static_cast<int>(call)];
}

// What one call did: its result (with `*out` for the try-operations, or
// what `*out` still held), and what it wrote where.
struct Outcome {
  std::int64_t result = 0;
  std::int32_t out = 0;
  std::string toStdout;
  std::string toStderr;
  std::string toFile;
};

// What `*out` holds before a try-operation; a refusal must leave it.
constexpr std::int32_t kUntouched = 0x5a5a5a5a;

// A yes or no as a result.
std::int64_t answer(bool yes) { return yes ? 1 : 0; }

std::int64_t viaC(Stack* stack, Call call, std::int32_t value,
                  std::int32_t* out, std::FILE* file) {
  switch (call) {
    case Call::kPush:
      boundedstack_push(stack, value);
      return 0;
    case Call::kPop:
      boundedstack_pop(stack);
      return 0;
    case Call::kPeek:
      return boundedstack_peek(stack);
    case Call::kSearch:
      return boundedstack_search(stack, value);
    case Call::kContains:
      return answer(boundedstack_contains(stack, value));
    case Call::kIsEmpty:
      return answer(boundedstack_is_empty(stack));
    case Call::kIsFull:
      return answer(boundedstack_is_full(stack));
    case Call::kPrint:
      boundedstack_print(stack);
      return 0;
    case Call::kFprint:
      boundedstack_fprint(stack, file);
      return 0;
    case Call::kTryPush:
      return answer(boundedstack_try_push(stack, value));
    case Call::kTryPop:
      return answer(boundedstack_try_pop(stack, out));
    case Call::kTryPeek:
      return answer(boundedstack_try_peek(stack, out));
  }
  return 0;
}

std::int64_t viaCxx(Stack* stack, Call call, std::int32_t value,
                    std::int32_t* out, std::FILE* file) {
  switch (call) {
    case Call::kPush:
      push(stack, value);
      return 0;
    case Call::kPop:
      pop(stack);
      return 0;
    case Call::kPeek:
      return peek(stack);
    case Call::kSearch:
      return search(stack, value);
    case Call::kContains:
      return answer(contains(stack, value));
    case Call::kIsEmpty:
      return answer(isEmpty(stack));
    case Call::kIsFull:
      return answer(isFull(stack));
    case Call::kPrint:
      printStack(stack);
      return 0;
    case Call::kFprint:
      printStack(stack, file);
      return 0;
    case Call::kTryPush:
      return answer(tryPush(stack, value));
    case Call::kTryPop:
      return answer(tryPop(stack, out));
    case Call::kTryPeek:
      return answer(tryPeek(stack, out));
  }
  return 0;
}

class CFaceModelTest : public StackTest,
                       public ::testing::WithParamInterface<std::int32_t> {
 protected:
  // Runs `call` through `through` (viaC or viaCxx) on `stack`, capturing all
  // it writes.
  template <typename Through>
  Outcome run(Through through, Stack* stack, Call call, std::int32_t value) {
    Outcome outcome;
    outcome.out = kUntouched;
    outcome.toStderr = errors([&] {
      outcome.toStdout = capture([&] {
        outcome.toFile = writtenToFile([&](std::FILE* file) {
          outcome.result = through(stack, call, value, &outcome.out, file);
        });
      });
    });
    return outcome;
  }

  // One call on both stacks; "" when they agree, else what differs.
  std::string step(Stack& inC, Stack& inCxx, Call call, std::int32_t value) {
    const Outcome c = run(viaC, &inC, call, value);
    const Outcome cxx = run(viaCxx, &inCxx, call, value);
    std::string difference;
    const auto compare = [&](const char* what, const std::string& fromC,
                             const std::string& fromCxx) {
      if (fromC != fromCxx) {
        difference +=
            std::string(what) + " \"" + fromC + "\", C++ \"" + fromCxx + "\"; ";
      }
    };
    compare("result", std::to_string(c.result), std::to_string(cxx.result));
    compare("*out", std::to_string(c.out), std::to_string(cxx.out));
    compare("standard output", c.toStdout, cxx.toStdout);
    compare("standard error", c.toStderr, cxx.toStderr);
    compare("the file", c.toFile, cxx.toFile);
    compare("size", std::to_string(inC.size), std::to_string(inCxx.size));
    compare("topValue", std::to_string(inC.topValue),
            std::to_string(inCxx.topValue));
    compare("capacity", std::to_string(inC.capacity),
            std::to_string(inCxx.capacity));
    if (inC.size == inCxx.size && heldValues(inC) != heldValues(inCxx)) {
      difference += "the held values differ; ";
    }
    if (difference.empty()) {
      return "";
    }
    return std::string(callName(call)) + "(" + std::to_string(value) +
           "), size " + std::to_string(inCxx.size) + ": C " + difference;
  }

  StderrCapture errors;
};

// Draws from the engine's raw output only, so that the sequence is the same
// on every platform.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t operator()() { return static_cast<std::uint32_t>(engine_()); }
  // -1, 0, the extremes, small values that repeat, or any other; -1 and
  // the extremes are rarely held, so that they are mostly asked for where
  // they are not.
  std::int32_t value() {
    const auto kind = static_cast<int>((*this)() % (kValueKinds + 1));
    return pickValue(kind, (*this)());
  }

 private:
  std::mt19937 engine_;
};

// The queries and the prints, each once, at the stack's present size:
// search and contains for a value held (when there is one) and for -1, 0,
// the extremes and another.
std::vector<std::pair<Call, std::int32_t>> queries(const Stack& stack,
                                                   Draw& draw) {
  std::vector<std::pair<Call, std::int32_t>> calls;
  const std::vector<std::int32_t> asked{
      -1,
      0,
      INT32_MIN,
      INT32_MAX,
      draw.value(),
      stack.size > 0
          ? stack.items[draw() % static_cast<std::uint32_t>(stack.size)]
          : 1};
  for (const std::int32_t value : asked) {
    calls.emplace_back(Call::kSearch, value);
    calls.emplace_back(Call::kContains, value);
  }
  for (const Call call :
       {Call::kPeek, Call::kIsEmpty, Call::kIsFull, Call::kTryPeek}) {
    calls.emplace_back(call, 0);
  }
  // Printing every line of a long stack would cost more than the rest; a
  // line at every size up to 70, then every 16th.
  if (stack.size <= 70 || stack.size % 16 == 0) {
    calls.emplace_back(Call::kPrint, 0);
    calls.emplace_back(Call::kFprint, 0);
  }
  return calls;
}

TEST_P(CFaceModelTest, EveryCallAgreesWithTheCxxOperations) {
  const std::int32_t capacity = GetParam();
  const boundedstack::StackPtr heap = boundedstack::makeStack(capacity);
  ASSERT_NE(nullptr, heap);
  // The C face's stack: from boundedstack_create, or over an array.
  std::vector<std::int32_t> slots(static_cast<std::size_t>(capacity));
  Stack over = boundedstack_over(slots.data(), capacity);
  Stack* const created = boundedstack_create(capacity);
  ASSERT_NE(nullptr, created);
  Draw draw(static_cast<std::uint32_t>(capacity) * 7919U + 1U);
  for (Stack* const inC : {created, &over}) {
    Stack& inCxx = *heap;
    std::string difference;
    const auto call = [&](Call what, std::int32_t value) {
      if (difference.empty()) {
        difference = step(*inC, inCxx, what, value);
      }
    };
    const auto ask = [&] {
      for (const auto& query : queries(inCxx, draw)) {
        call(query.first, query.second);
      }
    };
    // Up to full, a push or a try_push at a time, then one of each refused.
    ask();
    for (std::int32_t i = 0; i < capacity && difference.empty(); ++i) {
      const std::int32_t value = draw.value();
      call(draw() % 2 == 0 ? Call::kPush : Call::kTryPush, value);
      ask();
    }
    call(Call::kPush, draw.value());
    call(Call::kTryPush, draw.value());
    // Down to empty, then one of each refused.
    for (std::int32_t i = 0; i < capacity && difference.empty(); ++i) {
      call(draw() % 2 == 0 ? Call::kPop : Call::kTryPop, 0);
      ask();
    }
    call(Call::kPop, 0);
    call(Call::kTryPop, 0);
    ask();
    // Then any call, at random.
    for (int i = 0; i < 400 && difference.empty(); ++i) {
      const auto what = static_cast<Call>(draw() % kCalls);
      call(what, draw.value());
    }
    ASSERT_EQ("", difference) << (inC == created ? "from boundedstack_create"
                                                 : "from boundedstack_over");
    while (!isEmpty(&inCxx)) {
      pop(&inCxx);
    }
  }
  EXPECT_EQ(0, boundedstack_delete(created));
}

// No room, one and a few, where empty and full meet; then stacks whose
// filling and emptying pass every count at which search changes its way,
// up to a few hundred.
INSTANTIATE_TEST_SUITE_P(Capacities, CFaceModelTest,
                         ::testing::Values(0, 1, 2, 5, 10, 65, 129, 300));

}  // namespace
