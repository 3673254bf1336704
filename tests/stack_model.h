// The reference model of the stack: a vector bounded by the capacity that
// says what each operation must return and write, under the documented
// behaviour (emptiness is size 0; -1 is an ordinary value).

#ifndef STACK_MODEL_H_
#define STACK_MODEL_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// What an operation returns (0 for those that return nothing) and writes.
struct ModelOutcome {
  std::int32_t result;
  std::string text;
};

class StackModel {
 public:
  explicit StackModel(std::int32_t capacity) : capacity_(capacity) {}

  ModelOutcome push(std::int32_t value) {
    if (static_cast<std::int64_t>(values_.size()) == capacity_) {
      return {0, "Stack is full\n"};
    }
    values_.push_back(value);
    return {0, ""};
  }

  ModelOutcome pop() {
    if (values_.empty()) {
      return {0, "Stack is empty\n"};
    }
    values_.pop_back();
    return {0, ""};
  }

  ModelOutcome peek() const {
    if (values_.empty()) {
      return {-1, "Stack is empty\n"};
    }
    return {values_.back(), ""};
  }

  ModelOutcome search(std::int32_t value) const {
    const bool held =
        std::find(values_.begin(), values_.end(), value) != values_.end();
    return {held ? value : -1, ""};
  }

  ModelOutcome printStack() const {
    std::string line;
    for (const std::int32_t value : values_) {
      line += std::to_string(value) + " ";
    }
    return {0, line + "\n"};
  }

  std::int32_t capacity() const { return capacity_; }
  std::int32_t size() const {
    return static_cast<std::int32_t>(values_.size());
  }
  std::int32_t topValue() const {
    return values_.empty() ? -1 : values_.back();
  }
  const std::vector<std::int32_t>& values() const { return values_; }

 private:
  std::int32_t capacity_;
  std::vector<std::int32_t> values_;  // bottom first; never above capacity_
};

#endif  // STACK_MODEL_H_
