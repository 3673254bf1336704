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
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/stdout_capture.h"
#include "support/temp_file.h"

// The held values, bottom first, read straight from the record.
inline std::vector<std::int32_t> heldValues(const boundedstack::Stack& stack) {
  return {stack.items, stack.items + stack.size};
}

// Runs `call` with a temporary file open for writing, and returns what the
// call wrote there. Each place that calls this keeps one file for all its
// calls, written from the start each time, of which only what the call
// wrote is read back: making a file costs more than the writes checked,
// under an emulator above all.
template <typename Call>
std::string writtenToFile(Call&& call) {
  static const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      openTemporaryFile(), std::fclose);
  if (file == nullptr) {
    throw std::runtime_error("cannot make a temporary file");
  }
  std::rewind(file.get());
  std::forward<Call>(call)(file.get());
  std::fflush(file.get());
  const long end = std::ftell(file.get());
  std::rewind(file.get());
  std::string text(static_cast<std::size_t>(end < 0 ? 0 : end), '\0');
  if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) {
    throw std::runtime_error("cannot read the temporary file back");
  }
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
