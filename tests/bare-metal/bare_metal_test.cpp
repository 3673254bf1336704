// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Every operation on a bare-metal target, where GoogleTest does not run:
// this program checks what each one returns and reports each failed check
// on standard error, and the test that runs it compares its standard output
// (the refusal messages and printStack's lines) with expected-output.txt,
// byte for byte. Exits 1 if a check failed.

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

namespace {

int failures = 0;

void expect(bool holds, const char* what, int line) {
  if (!holds) {
    std::fprintf(stderr, "bare_metal_test.cpp:%d: expected %s\n", line, what);
    ++failures;
  }
}

#define EXPECT(condition) expect((condition), #condition, __LINE__)

// The values of the long stack, and room for the longest line of them.
constexpr std::int32_t kLongCount = 150;
constexpr std::size_t kLineBytes = kLongCount * 12 + 2;

// Where writesText's stream writes: one buffer for every call, since the
// smallest board (the micro:bit's 16 KiB) has no room for more.
char written[kLineBytes];

// Whether `write` writes exactly `expected`, without a write error, to a
// stream in memory.
template <typename Write>
bool writesText(Write write, const char* expected) {
  char* const text = written;
  std::FILE* memory = fmemopen(text, sizeof written, "w");
  if (memory == nullptr) {
    return false;
  }
  write(memory);
  const bool failed = std::ferror(memory) != 0;
  std::fclose(memory);
  return !failed && std::strcmp(expected, text) == 0;
}

void refusalsAndTheLine() {
  using namespace boundedstack;
  Stack* stack = createStack(3);
  EXPECT(stack != nullptr);
  if (stack == nullptr) {
    return;
  }
  EXPECT(stack->capacity == 3 && stack->size == 0 && stack->topValue == -1);
  EXPECT(isEmpty(stack) && !isFull(stack));

  std::puts("empty:");
  EXPECT(peek(stack) == -1);
  pop(stack);
  printStack(stack);
  EXPECT(search(stack, -1) == -1 && !contains(stack, -1));

  std::puts("push 8 7 9 5:");
  push(stack, 8);
  push(stack, 7);
  push(stack, 9);
  push(stack, 5);
  EXPECT(isFull(stack) && stack->size == 3);
  EXPECT(peek(stack) == 9);
  EXPECT(search(stack, 8) == 8 && search(stack, 7) == 7);
  EXPECT(search(stack, 5) == -1 && !contains(stack, 5));
  printStack(stack);

  std::puts("pop, push -1:");
  pop(stack);
  EXPECT(peek(stack) == 7 && stack->topValue == 7);
  push(stack, -1);
  EXPECT(peek(stack) == -1 && contains(stack, -1));
  printStack(stack);
  EXPECT(
      writesText([&](std::FILE* out) { printStack(stack, out); }, "8 7 -1 \n"));

  std::puts("pop three times, then once more:");
  pop(stack);
  pop(stack);
  pop(stack);
  pop(stack);
  EXPECT(isEmpty(stack) && stack->topValue == -1);
  EXPECT(deleteStack(stack) == 0);
  EXPECT(deleteStack(nullptr) == 0);
}

// A line many times longer than printStack's buffer, and searches long
// enough to go to the library.
void longStack() {
  using namespace boundedstack;
  constexpr std::int32_t kCount = kLongCount;
  const StackPtr stack = makeStack(kCount);
  EXPECT(stack != nullptr);
  if (stack == nullptr) {
    return;
  }
  static char expected[kLineBytes];
  char* end = expected;
  for (std::int32_t i = 0; i < kCount; ++i) {
    const std::int32_t value =
        i % 2 == 0 ? std::numeric_limits<std::int32_t>::min() + i : i * 7;
    push(stack, value);
    end += std::snprintf(end, 13, "%" PRId32 " ", value);
  }
  std::strcpy(end, "\n");
  EXPECT(isFull(stack));
  EXPECT(writesText([&](std::FILE* out) { printStack(stack, out); }, expected));
  EXPECT(search(stack, (kCount - 1) * 7) == (kCount - 1) * 7);
  EXPECT(search(stack, 3) == -1 && !contains(stack, 3));
  EXPECT(contains(stack, std::numeric_limits<std::int32_t>::min()));
}

void heapLimits() {
  using namespace boundedstack;
  EXPECT(createStack(-1) == nullptr);
  // 4 GiB: more than the board has.
  EXPECT(createStack(std::numeric_limits<std::int32_t>::max()) == nullptr);
  Stack* empty = createStack(0);
  EXPECT(empty != nullptr && isEmpty(empty) && isFull(empty));
  deleteStack(empty);
}

}  // namespace

int main() {
  refusalsAndTheLine();
  longStack();
  heapLimits();
  return failures == 0 ? 0 : 1;
}
