// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Turns the fuzzer's bytes into a capacity and a sequence of steps, and
// checks every step against the reference model. A mismatch aborts, so that
// libFuzzer keeps the input as a reproducer.

#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "boundedstack/stack_ptr.h"
#include "support/memory_capture.h"
#include "support/model_check.h"
#include "support/stack_model.h"

namespace {

// Half the stacks are small, so that full and empty stacks are met often;
// the others have room for lines far longer than printStack's 4 KiB buffer,
// and for many of search's blocks.
constexpr std::int32_t kMaxSmallCapacity = 16;
constexpr std::int32_t kMaxCapacity = 5000;

// A step is one operation, or a run of up to kMaxRun pushes: a few bytes
// then push as many values as a long input would, one at a time.
constexpr std::int32_t kMaxRun = 64;

// What a step picks, with how often. A print costs as much as every push
// before it, so it is picked least often: a large stack printed once shows
// as much as printed many times over.
struct Pick {
  Operation operation;
  bool run;  // a run of pushes rather than one operation
  int weight;
};
constexpr Pick kPicks[] = {
    {Operation::kPush, false, 8},       {Operation::kPop, false, 8},
    {Operation::kPeek, false, 4},       {Operation::kSearch, false, 6},
    {Operation::kPrintStack, false, 1}, {Operation::kPush, true, 3},
    {Operation::kTryPush, false, 3},    {Operation::kTryPop, false, 3},
    {Operation::kTryPeek, false, 2},
};

constexpr int totalWeight() {
  int total = 0;
  for (const Pick& pick : kPicks) {
    total += pick.weight;
  }
  return total;
}

const Pick& consumePick(FuzzedDataProvider& input) {
  int drawn = input.ConsumeIntegralInRange(0, totalWeight() - 1);
  for (const Pick& pick : kPicks) {
    if (drawn < pick.weight) {
      return pick;
    }
    drawn -= pick.weight;
  }
  return kPicks[0];
}

std::int32_t consumeValue(FuzzedDataProvider& input) {
  const int kind = input.ConsumeIntegralInRange(0, kValueKinds - 1);
  return pickValue(kind, input.ConsumeIntegral<std::uint32_t>());
}

Step consumeOperation(FuzzedDataProvider& input, Operation operation) {
  const bool takesValue = operation == Operation::kPush ||
                          operation == Operation::kTryPush ||
                          operation == Operation::kSearch;
  return {operation, takesValue ? consumeValue(input) : 0};
}

// Appends a run of pushes to `steps`. The values of a run are of one kind;
// those that take bits count up from them, so that a run holds distinct
// values, or a few that repeat.
void consumePushRun(FuzzedDataProvider& input, std::vector<Step>& steps) {
  const auto count = input.ConsumeIntegralInRange<std::int32_t>(1, kMaxRun);
  const int kind = input.ConsumeIntegralInRange(0, kValueKinds - 1);
  const auto first = input.ConsumeIntegral<std::uint32_t>();
  for (std::int32_t i = 0; i < count; ++i) {
    steps.push_back({Operation::kPush,
                     pickValue(kind, first + static_cast<std::uint32_t>(i))});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Kept from one input to the next, with the memory they have taken.
  static MemoryCapture capture;
  static StackModel model(0);
  static std::vector<Step> steps;

  FuzzedDataProvider input(data, size);
  const bool large = input.ConsumeBool();
  const auto capacity = input.ConsumeIntegralInRange<std::int32_t>(
      0, large ? kMaxCapacity : kMaxSmallCapacity);
  const bool overAnArray = input.ConsumeBool();
  steps.clear();
  while (input.remaining_bytes() > 0) {
    const Pick& pick = consumePick(input);
    if (pick.run) {
      consumePushRun(input, steps);
    } else {
      steps.push_back(consumeOperation(input, pick.operation));
    }
  }

  // A stack from the heap, or one over an array of the fuzzer's own.
  static std::vector<std::int32_t> slots;
  slots.assign(static_cast<std::size_t>(overAnArray ? capacity : 0), 0);
  boundedstack::Stack over = boundedstack::stackOver(slots.data(), capacity);
  const boundedstack::StackPtr heap =
      overAnArray ? nullptr : boundedstack::makeStack(capacity);
  if (!overAnArray && heap == nullptr) {
    std::fprintf(stderr, "createStack(%" PRId32 ") gave null\n", capacity);
    std::abort();
  }
  model.reset(capacity);
  ModelCheck<MemoryCapture> check(overAnArray ? over : *heap, model, capture);
  // One capture for the whole input; the results and the record are still
  // compared after every step. The held slots are compared once, at the
  // end: a slot written wrongly and popped before then shows in topValue.
  std::string difference =
      check.applyRun(steps.data(), steps.data() + steps.size());
  if (difference.empty()) {
    difference = check.slotsDifference();
  }
  if (!difference.empty()) {
    std::fprintf(stderr, "capacity %" PRId32 ": %s\n", capacity,
                 difference.c_str());
    std::abort();
  }
  return 0;
}
