// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the unit writes: the line of printStack, to standard output or any
// stream, and the refusal messages of push, pop and peek. Nothing here
// touches the heap.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "boundedstack/stack.h"

namespace boundedstack {
namespace {

// The two digits of each number from 0 to 99, in order.
constexpr char kDigitPairs[] =
    "00010203040506070809"
    "10111213141516171819"
    "20212223242526272829"
    "30313233343536373839"
    "40414243444546474849"
    "50515253545556575859"
    "60616263646566676869"
    "70717273747576777879"
    "80818283848586878889"
    "90919293949596979899";

int digitCount(std::uint32_t number) {
  int count = 1;
  for (std::uint64_t power = 10; count < 10 && number >= power; power *= 10) {
    ++count;
  }
  return count;
}

// Writes `value` in decimal from `out`, the bytes of printf("%d"): at most
// 11 of them. Returns the end of what it wrote. Two digits a step, from the
// last: the cost of a value is a handful of multiplications.
char* writeDecimal(char* out, std::int32_t value) {
  auto rest = static_cast<std::uint32_t>(value);
  if (value < 0) {
    *out++ = '-';
    rest = 0U - rest;
  }
  char* const end = out + digitCount(rest);
  char* next = end;
  while (rest >= 100) {
    const char* const pair = kDigitPairs + std::size_t{rest % 100} * 2;
    rest /= 100;
    *--next = pair[1];
    *--next = pair[0];
  }
  if (rest >= 10) {
    const char* const pair = kDigitPairs + std::size_t{rest} * 2;
    *--next = pair[1];
    *--next = pair[0];
  } else {
    *--next = static_cast<char>('0' + rest);
  }
  return end;
}

}  // namespace

inline namespace v2 {

void printStack(const Stack* stack) { printStack(stack, stdout); }

// Formats the line into a local buffer and hands it to `out` in chunks, with
// the same bytes as printf("%d ") per value and a final "\n".
void printStack(const Stack* stack, std::FILE* out) {
  char text[4096];
  char* const end = text + sizeof text;
  // Room for the longest value and its space ("-2147483648 "), and for the
  // final "\n" after it.
  constexpr std::ptrdiff_t kRoom = 13;
  char* next = text;
  for (std::int32_t i = 0; i < stack->size; ++i) {
    if (end - next < kRoom) {
      std::fwrite(text, 1, static_cast<std::size_t>(next - text), out);
      next = text;
    }
    next = writeDecimal(next, stack->items[i]);
    *next++ = ' ';
  }
  *next++ = '\n';
  std::fwrite(text, 1, static_cast<std::size_t>(next - text), out);
}

namespace stack_internal {

void reportFull() { std::fputs("Stack is full\n", stdout); }

void reportEmpty() { std::fputs("Stack is empty\n", stdout); }

}  // namespace stack_internal

}  // namespace v2
}  // namespace boundedstack
