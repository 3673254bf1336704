// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the operation suites share: a stack made with some values already
// pushed, and the capture of what each call writes, to standard output or
// to a file of its own.

#ifndef BOUNDEDSTACK_TESTS_STACK_FIXTURE_H_
#define BOUNDEDSTACK_TESTS_STACK_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "stdout_capture.h"

// The held values, bottom first, read straight from the record.
inline std::vector<std::int32_t> heldValues(const boundedstack::Stack& stack) {
  return {stack.items, stack.items + stack.size};
}

// Runs `call` with a new temporary file open for writing, and returns what
// the call wrote there.
template <typename Call>
std::string writtenToFile(Call&& call) {
  std::FILE* const file = std::tmpfile();
  if (file == nullptr) {
    throw std::runtime_error("cannot make a temporary file");
  }
  std::forward<Call>(call)(file);
  std::string text;
  std::rewind(file);
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    text.append(chunk, got);
  }
  std::fclose(file);
  return text;
}

class StackTest : public ::testing::Test {
 protected:
  // boundedstack::makeStack(capacity) with `values` pushed, bottom first;
  // null if createStack refused.
  static boundedstack::StackPtr makeStack(
      std::int32_t capacity, std::initializer_list<std::int32_t> values = {}) {
    boundedstack::StackPtr stack = boundedstack::makeStack(capacity);
    if (stack != nullptr) {
      for (const std::int32_t value : values) {
        push(stack.get(), value);
      }
    }
    return stack;
  }

  StdoutCapture capture;
};

#endif  // BOUNDEDSTACK_TESTS_STACK_FIXTURE_H_
