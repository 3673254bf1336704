// Runs one operation on a real stack and on the reference model, and tells
// whether the two still agree: result, text written, and every field of the
// record with the held slots. Shared by the model test and the fuzzer.

#ifndef MODEL_CHECK_H_
#define MODEL_CHECK_H_

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "boundedstack/stack.h"
#include "stack_model.h"
#include "stdout_capture.h"

enum class Operation { kPush, kPop, kPeek, kSearch, kPrintStack };

struct Step {
  Operation operation;
  std::int32_t value;  // pushed or searched for; unused by the others
};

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
  }
  return "?";
}

class ModelCheck {
 public:
  // `stack` must be fresh from createStack with the model's capacity.
  ModelCheck(Stack& stack, StackModel& model)
      : stack_(stack), model_(model), items_(stack.items) {}

  // Applies `step` to both; returns "" when they agree, else what differs.
  std::string apply(const Step& step) {
    ModelOutcome actual{0, ""};
    ModelOutcome expected{0, ""};
    switch (step.operation) {
      case Operation::kPush:
        actual.text = capture_([&] { push(&stack_, step.value); });
        expected = model_.push(step.value);
        break;
      case Operation::kPop:
        actual.text = capture_([&] { pop(&stack_); });
        expected = model_.pop();
        break;
      case Operation::kPeek:
        actual.text = capture_([&] { actual.result = peek(&stack_); });
        expected = model_.peek();
        break;
      case Operation::kSearch:
        actual.text =
            capture_([&] { actual.result = search(&stack_, step.value); });
        expected = model_.search(step.value);
        break;
      case Operation::kPrintStack:
        actual.text = capture_([&] { printStack(&stack_); });
        expected = model_.printStack();
        break;
    }
    std::ostringstream diff;
    if (actual.result != expected.result) {
      diff << "result " << actual.result << ", expected " << expected.result
           << "; ";
    }
    if (actual.text != expected.text) {
      diff << "wrote \"" << actual.text << "\", expected \"" << expected.text
           << "\"; ";
    }
    diff << stateDifference();
    std::string text = diff.str();
    if (text.empty()) {
      return text;
    }
    return std::string(operationName(step.operation)) + "(" +
           std::to_string(step.value) + "): " + text;
  }

 private:
  std::string stateDifference() const {
    std::ostringstream diff;
    if (stack_.items != items_) {
      diff << "items moved; ";
    }
    if (stack_.capacity != model_.capacity()) {
      diff << "capacity " << stack_.capacity << ", expected "
           << model_.capacity() << "; ";
    }
    if (stack_.size != model_.size()) {
      diff << "size " << stack_.size << ", expected " << model_.size() << "; ";
      return diff.str();  // the slots can't be compared
    }
    if (stack_.topValue != model_.topValue()) {
      diff << "topValue " << stack_.topValue << ", expected "
           << model_.topValue() << "; ";
    }
    for (std::int32_t i = 0; i < model_.size(); ++i) {
      const std::int32_t want = model_.values()[static_cast<std::size_t>(i)];
      if (stack_.items[i] != want) {
        diff << "slot " << i << " holds " << stack_.items[i] << ", expected "
             << want << "; ";
      }
    }
    return diff.str();
  }

  Stack& stack_;
  StackModel& model_;
  const std::int32_t* const items_;  // the array must never move
  StdoutCapture capture_;
};

#endif  // MODEL_CHECK_H_
