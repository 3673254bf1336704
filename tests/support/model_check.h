// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Runs operations on a real stack and on the reference model, and tells
// whether the two still agree: results, text written, every field of the
// record, and the held slots. Shared by the model test and the fuzzer.

#ifndef BOUNDEDSTACK_TESTS_MODEL_CHECK_H_
#define BOUNDEDSTACK_TESTS_MODEL_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "support/stack_model.h"

enum class Operation {
  kPush,
  kPop,
  kPeek,
  kSearch,
  kPrintStack,
  kTryPush,
  kTryPop,
  kTryPeek
};

struct Step {
  Operation operation;
  std::int32_t value;  // pushed or searched for; unused by the others
};

// What a refused try-operation gives, with `*out` untouched; and what it
// gives if it touched `*out` all the same. No value of a slot is either.
constexpr std::int64_t kRefused = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kRefusedButWrote = kRefused + 1;

// The values that find faults: -1 (the no-value mark), 0, the extremes,
// small values that repeat (so that search hits and duplicates occur), and
// any other. `kind` picks one of them; `raw` supplies the bits for the last
// two, and is ignored by the others.
constexpr int kValueKinds = 6;

inline std::int32_t pickValue(int kind, std::uint32_t raw) {
  switch (kind) {
    case 0:
      return -1;
    case 1:
      return 0;
    case 2:
      return std::numeric_limits<std::int32_t>::min();
    case 3:
      return std::numeric_limits<std::int32_t>::max();
    case 4:
      return static_cast<std::int32_t>(raw % 7) - 3;
    default:
      return static_cast<std::int32_t>(raw);
  }
}

inline const char* operationName(Operation operation) {
  switch (operation) {
    case Operation::kPush:
      return "push";
    case Operation::kPop:
      return "pop";
    case Operation::kPeek:
      return "peek";
    case Operation::kSearch:
      return "search";
    case Operation::kPrintStack:
      return "printStack";
    case Operation::kTryPush:
      return "tryPush";
    case Operation::kTryPop:
      return "tryPop";
    case Operation::kTryPeek:
      return "tryPeek";
  }
  return "?";
}

// Checks a stack against the model. `Capture` runs a call and returns what
// it wrote to standard output: StdoutCapture, or MemoryCapture where that
// would be too slow.
template <typename Capture>
class ModelCheck {
 public:
  // `stack` must be empty, from createStack or stackOver, with the model's
  // capacity.
  ModelCheck(boundedstack::Stack& stack, StackModel& model, Capture& capture)
      : stack_(stack), model_(model), capture_(capture), items_(stack.items) {}

  // Every held slot: "" when the stack holds what the model does, else the
  // slots that differ. The record's fields are checked after every step by
  // apply; this costs a pass over the slots, so callers choose when.
  std::string slotsDifference() const {
    const std::vector<std::int32_t>& values = model_.values();
    if (stack_.size != model_.size()) {
      return "size " + std::to_string(stack_.size) + ", expected " +
             std::to_string(model_.size()) + "; ";
    }
    if (values.empty() || std::memcmp(values.data(), stack_.items,
                                      values.size() * sizeof values[0]) == 0) {
      return "";
    }
    std::string difference;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (stack_.items[i] != values[i]) {
        difference += "slot " + std::to_string(i) + " holds " +
                      std::to_string(stack_.items[i]) + ", expected " +
                      std::to_string(values[i]) + "; ";
      }
    }
    return difference;
  }

  // Applies `step` to both; returns "" when they agree, else what differs.
  std::string apply(const Step& step) { return applyRun(&step, &step + 1); }

  // Applies the steps from `first` to `last` to both, comparing the result
  // and the record after each, and what the stack writes across all of them
  // at once. Stops at the first step that differs. Returns "" when all
  // agree, else the step and what differs.
  std::string applyRun(const Step* first, const Step* last) {
    model_.clearWritten();
    std::string difference;
    const std::string& text = capture_([&] {
      for (const Step* step = first; step != last; ++step) {
        const std::int64_t result = run(*step);
        const std::int64_t expected = runModel(*step);
        if (result != expected) {
          difference = "gave " + std::to_string(result) + ", expected " +
                       std::to_string(expected) + "; ";
        }
        difference += queryDifference(*step) + stateDifference();
        if (!difference.empty()) {
          difference.insert(0, where(first, step));
          return;
        }
      }
    });
    if (text != model_.written()) {
      difference += textDifference(text, model_.written());
    }
    return difference;
  }

 private:
  static std::string where(const Step* first, const Step* step) {
    std::string text = std::string(operationName(step->operation)) + "(" +
                       std::to_string(step->value) + ")";
    if (step != first) {
      text = "step " + std::to_string(step - first) + ", " + text;
    }
    return text + ": ";
  }

  // Where two texts part, with a little of each from there on.
  static std::string textDifference(const std::string& text,
                                    const std::string& expected) {
    std::size_t at = 0;
    while (at < text.size() && at < expected.size() &&
           text[at] == expected[at]) {
      ++at;
    }
    constexpr std::size_t kShown = 40;
    return "from byte " + std::to_string(at) + " wrote \"" +
           text.substr(at, kShown) + "\", expected \"" +
           expected.substr(at, kShown) + "\"; ";
  }

  // A try-operation's answer as one number: the value it put in `*out`
  // (1 for tryPush, which has none), or kRefused.
  template <typename Try>
  static std::int64_t tried(Try call) {
    constexpr std::int32_t kUntouched = 0x5a5a5a5a;
    std::int32_t out = kUntouched;
    if (call(&out)) {
      return out;
    }
    return out == kUntouched ? kRefused : kRefusedButWrote;
  }

  // The stack's operation; 0 for those that return nothing.
  std::int64_t run(const Step& step) {
    switch (step.operation) {
      case Operation::kPush:
        push(&stack_, step.value);
        return 0;
      case Operation::kPop:
        pop(&stack_);
        return 0;
      case Operation::kPeek:
        return peek(&stack_);
      case Operation::kSearch:
        return search(&stack_, step.value);
      case Operation::kPrintStack:
        printStack(&stack_);
        return 0;
      case Operation::kTryPush:
        return tried([&](std::int32_t* out) {
          const bool done = tryPush(&stack_, step.value);
          if (done) {
            *out = 1;
          }
          return done;
        });
      case Operation::kTryPop:
        return tried([&](std::int32_t* out) { return tryPop(&stack_, out); });
      case Operation::kTryPeek:
        return tried([&](std::int32_t* out) { return tryPeek(&stack_, out); });
    }
    return 0;
  }

  // The try-operations through the model's own, when they would act; they
  // write nothing then.
  std::int64_t runModel(const Step& step) {
    switch (step.operation) {
      case Operation::kPush:
        return model_.push(step.value);
      case Operation::kPop:
        return model_.pop();
      case Operation::kPeek:
        return model_.peek();
      case Operation::kSearch:
        return model_.search(step.value);
      case Operation::kPrintStack:
        return model_.printStack();
      case Operation::kTryPush:
        return model_.full() ? kRefused : (model_.push(step.value), 1);
      case Operation::kTryPop: {
        if (model_.empty()) {
          return kRefused;
        }
        const std::int32_t top = model_.peek();
        model_.pop();
        return top;
      }
      case Operation::kTryPeek:
        return model_.empty() ? kRefused : model_.peek();
    }
    return 0;
  }

  struct Answers {
    bool empty;
    bool full;
    bool holds;  // whether the value searched for is held; false otherwise
  };

  // What the stack's queries answer after the step, and, for a search,
  // whether the value is held, which search cannot tell for -1.
  Answers ask(const Step& step) const {
    return {
        isEmpty(&stack_), isFull(&stack_),
        step.operation == Operation::kSearch && contains(&stack_, step.value)};
  }

  // The queries against the model. They write nothing, so the text compared
  // afterwards shows it if they do.
  std::string queryDifference(const Step& step) const {
    const Answers answers = ask(step);
    const Answers expected{
        model_.empty(), model_.full(),
        step.operation == Operation::kSearch && model_.contains(step.value)};
    std::string difference;
    const auto compare = [&](const char* what, bool actual, bool wanted) {
      if (actual != wanted) {
        difference += std::string(what) + (actual ? " true" : " false") +
                      ", expected " + (wanted ? "true" : "false") + "; ";
      }
    };
    compare("isEmpty", answers.empty, expected.empty);
    compare("isFull", answers.full, expected.full);
    compare("contains", answers.holds, expected.holds);
    return difference;
  }

  // Every field of the record, and the slot on top: what a step can change.
  std::string stateDifference() const {
    std::string difference;
    const auto mismatch = [&](const char* what, std::int64_t actual,
                              std::int64_t expected) {
      difference += std::string(what) + " " + std::to_string(actual) +
                    ", expected " + std::to_string(expected) + "; ";
    };
    if (stack_.items != items_) {
      difference += "items moved; ";
    }
    if (stack_.capacity != model_.capacity()) {
      mismatch("capacity", stack_.capacity, model_.capacity());
    }
    if (stack_.size != model_.size()) {
      mismatch("size", stack_.size, model_.size());
      return difference;  // the slots can't be compared
    }
    if (stack_.topValue != model_.topValue()) {
      mismatch("topValue", stack_.topValue, model_.topValue());
    }
    if (stack_.size > 0 && stack_.items[stack_.size - 1] != model_.topValue()) {
      mismatch("the top slot", stack_.items[stack_.size - 1],
               model_.topValue());
    }
    return difference;
  }

  boundedstack::Stack& stack_;
  StackModel& model_;
  Capture& capture_;
  const std::int32_t* const items_;  // the array must never move
};

#endif  // BOUNDEDSTACK_TESTS_MODEL_CHECK_H_
