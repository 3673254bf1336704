// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Seeded random sequences of every operation, checked step by step against
// the reference model.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "boundedstack/stack_ptr.h"
#include "support/model_check.h"
#include "support/stack_model.h"
#include "support/stdout_capture.h"

namespace {

constexpr int kSeedsPerCapacity = 10;
constexpr int kStepsPerSeed = 1000;

// Draws from the engine's raw output only, so that the sequence is the same
// on every platform.
class StepSource {
 public:
  explicit StepSource(std::uint32_t seed) : engine_(seed) {}

  Step next() {
    const std::uint32_t pick = draw() % 26;
    if (pick < 8) {
      return {Operation::kPush, value()};
    }
    if (pick < 13) {
      return {Operation::kPop, 0};
    }
    if (pick < 16) {
      return {Operation::kSearch, value()};
    }
    if (pick < 18) {
      return {Operation::kPeek, 0};
    }
    if (pick < 20) {
      return {Operation::kPrintStack, 0};
    }
    if (pick < 23) {
      return {Operation::kTryPush, value()};
    }
    if (pick < 25) {
      return {Operation::kTryPop, 0};
    }
    return {Operation::kTryPeek, 0};
  }

 private:
  std::uint32_t draw() { return static_cast<std::uint32_t>(engine_()); }

  // Any kind past the last is "any value", so that one comes up twice as
  // often as each of the others.
  std::int32_t value() {
    const auto kind = static_cast<int>(draw() % (kValueKinds + 1));
    return pickValue(kind, draw());
  }

  std::mt19937 engine_;
};

class ModelTest : public ::testing::TestWithParam<std::int32_t> {
 protected:
  StdoutCapture capture;
};

TEST_P(ModelTest, RandomSequencesMatchTheModel) {
  const std::int32_t capacity = GetParam();
  for (int s = 0; s < kSeedsPerCapacity; ++s) {
    const auto seed = static_cast<std::uint32_t>(capacity * 1000 + s);
    // Every other seed on a stack over an array of the test's own.
    const boundedstack::StackPtr heap = boundedstack::makeStack(capacity);
    ASSERT_NE(nullptr, heap);
    std::vector<std::int32_t> slots(static_cast<std::size_t>(capacity));
    boundedstack::Stack over = boundedstack::stackOver(slots.data(), capacity);
    boundedstack::Stack& stack = s % 2 == 0 ? *heap : over;
    StackModel model(capacity);
    ModelCheck<StdoutCapture> check(stack, model, capture);
    StepSource steps(seed);
    for (int step = 0; step < kStepsPerSeed; ++step) {
      std::string difference = check.apply(steps.next());
      if (difference.empty()) {
        difference = check.slotsDifference();
      }
      if (!difference.empty()) {
        FAIL() << "seed " << seed << (s % 2 == 0 ? "" : ", over an array")
               << ", step " << step << ": " << difference;
      }
    }
  }
}

// Every small capacity, and two that hold several of search's blocks.
std::vector<std::int32_t> capacities() {
  std::vector<std::int32_t> all;
  for (std::int32_t capacity = 0; capacity <= 10; ++capacity) {
    all.push_back(capacity);
  }
  all.push_back(77);
  all.push_back(150);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Capacities, ModelTest,
                         ::testing::ValuesIn(capacities()));

}  // namespace
