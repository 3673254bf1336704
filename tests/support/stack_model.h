// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The reference model of the stack: a vector bounded by the capacity that
// says what each operation must return and write, under the documented
// behaviour (emptiness is size 0; -1 is an ordinary value).

#ifndef BOUNDEDSTACK_TESTS_STACK_MODEL_H_
#define BOUNDEDSTACK_TESTS_STACK_MODEL_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/refusal_text.h"

// Each operation returns its result, 0 for those that return nothing, and
// appends what it writes to written().
class StackModel {
 public:
  explicit StackModel(std::int32_t capacity) : capacity_(capacity) {}

  // Empty again, with a new capacity; the memory already taken is kept.
  void reset(std::int32_t capacity) {
    capacity_ = capacity;
    values_.clear();
    line_.clear();
    ends_.clear();
    written_.clear();
  }

  // What the operations wrote since the last clearWritten().
  const std::string& written() const { return written_; }
  void clearWritten() { written_.clear(); }

  std::int32_t push(std::int32_t value) {
    if (static_cast<std::int64_t>(values_.size()) == capacity_) {
      written_ += kFullText;
      return 0;
    }
    values_.push_back(value);
    return 0;
  }

  std::int32_t pop() {
    if (values_.empty()) {
      written_ += kEmptyText;
      return 0;
    }
    values_.pop_back();
    if (ends_.size() > values_.size()) {
      ends_.pop_back();
      line_.resize(ends_.empty() ? 0 : ends_.back());
    }
    return 0;
  }

  std::int32_t peek() {
    if (values_.empty()) {
      written_ += kEmptyText;
      return -1;
    }
    return values_.back();
  }

  bool contains(std::int32_t value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end();
  }

  std::int32_t search(std::int32_t value) const {
    return contains(value) ? value : -1;
  }

  // Each value is formatted once, the first time it is printed.
  std::int32_t printStack() {
    for (std::size_t i = ends_.size(); i < values_.size(); ++i) {
      line_ += std::to_string(values_[i]);
      line_ += ' ';
      ends_.push_back(line_.size());
    }
    written_ += line_;
    written_ += '\n';
    return 0;
  }

  bool empty() const { return values_.empty(); }
  bool full() const {
    return static_cast<std::int64_t>(values_.size()) == capacity_;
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
  // The text of the first ends_.size() values, each followed by its space;
  // ends_[i] is where the text of values_[i] ends. Never more than values_.
  std::string line_;
  std::vector<std::size_t> ends_;
  std::string written_;
};

#endif  // BOUNDEDSTACK_TESTS_STACK_MODEL_H_
