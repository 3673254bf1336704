// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// printStack: the line of held values, to standard output or any stream.
// Nothing here touches the heap.
//
// The line is formatted into a local buffer and handed to the stream a
// buffer at a time: the same bytes as a printf("%d ") per value and a final
// "\n", in order with everything else written to the stream, and a failed
// write shows in its ferror. The path in use formats: on x86-64, a
// processor with AVX2 formats eight values at a time in vector registers
// (print_avx2.cpp); every other one formats a value two digits at a time,
// here. Both copy the texts of values from 0 to 99 from a table.

#include "print/print.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "boundedstack/stack.h"
#include "paths/paths.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

// The longest text of a value and its space: "-2147483648 ".
constexpr ptrdiff_t kLongestText = 12;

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

int digitCount(uint32_t number) {
  int count = 1;
  for (uint64_t power = 10; count < 10 && number >= power; power *= 10) {
    ++count;
  }
  return count;
}

// Writes `value` in decimal from `out`, the bytes of printf("%d"): at most
// 11 of them. Returns the end of what it wrote. Two digits a step, from the
// last: the cost of a value is a handful of multiplications.
char* writeDecimal(char* out, int32_t value) {
  auto rest = static_cast<uint32_t>(value);
  if (value < 0) {
    *out++ = '-';
    rest = 0U - rest;
  }
  char* const end = out + digitCount(rest);
  char* next = end;
  while (rest >= 100) {
    const char* const pair = kDigitPairs + static_cast<size_t>(rest % 100) * 2;
    rest /= 100;
    *--next = pair[1];
    *--next = pair[0];
  }
  if (rest >= 10) {
    const char* const pair = kDigitPairs + static_cast<size_t>(rest) * 2;
    *--next = pair[1];
    *--next = pair[0];
  } else {
    *--next = static_cast<char>('0' + rest);
  }
  return end;
}

// One expression a function, as C++11 asks of constexpr, so that the table
// is built by the compiler where the sources are compiled as C++11 too
// (Arduino's AVR core).
constexpr SmallText smallText(int value) {
  return value < 10
             ? SmallText{{static_cast<char>('0' + value), ' ', ' ', ' '}, 2}
             : SmallText{{static_cast<char>('0' + value / 10),
                          static_cast<char>('0' + value % 10), ' ', ' '},
                         3};
}

}  // namespace

#define BOUNDEDSTACK_SMALL_TEXTS(tens)                    \
  smallText((tens)*10 + 0), smallText((tens)*10 + 1),     \
      smallText((tens)*10 + 2), smallText((tens)*10 + 3), \
      smallText((tens)*10 + 4), smallText((tens)*10 + 5), \
      smallText((tens)*10 + 6), smallText((tens)*10 + 7), \
      smallText((tens)*10 + 8), smallText((tens)*10 + 9)
constexpr SmallTable kSmallTable = {
    {BOUNDEDSTACK_SMALL_TEXTS(0), BOUNDEDSTACK_SMALL_TEXTS(1),
     BOUNDEDSTACK_SMALL_TEXTS(2), BOUNDEDSTACK_SMALL_TEXTS(3),
     BOUNDEDSTACK_SMALL_TEXTS(4), BOUNDEDSTACK_SMALL_TEXTS(5),
     BOUNDEDSTACK_SMALL_TEXTS(6), BOUNDEDSTACK_SMALL_TEXTS(7),
     BOUNDEDSTACK_SMALL_TEXTS(8), BOUNDEDSTACK_SMALL_TEXTS(9)}};
#undef BOUNDEDSTACK_SMALL_TEXTS

char* formatOneByOne(const int32_t** next, const int32_t* last, char* out,
                     ptrdiff_t room) {
  const char* const limit = out + room;
  const int32_t* value = *next;
  for (; value != last && limit - out >= kLongestText; ++value) {
    const auto small = static_cast<uint32_t>(*value);
    if (small < 100) {
      out = writeSmall(out, small);
      continue;
    }
    out = writeDecimal(out, *value);
    *out++ = ' ';
  }
  *next = value;
  return out;
}

namespace {

// A step of a format may write scratch bytes up to 16 past its room.
constexpr ptrdiff_t kScratchBytes = 16;

}  // namespace

void writeLine(const Stack* stack, FILE* out, Format format) {
  char text[kPrintBufferBytes + kScratchBytes];
  // Room for the final "\n" is kept back.
  constexpr ptrdiff_t kRoom = kPrintBufferBytes - 1;
  const int32_t* next = stack->items;
  const int32_t* const last = next + stack->size;
  char* end = format(&next, last, text, kRoom);
  while (next != last) {
    fwrite(text, 1, static_cast<size_t>(end - text), out);
    end = format(&next, last, text, kRoom);
  }
  *end++ = '\n';
  fwrite(text, 1, static_cast<size_t>(end - text), out);
}

}  // namespace stack_internal

void printStack(const Stack* stack) { printStack(stack, stdout); }

void printStack(const Stack* stack, FILE* out) {
  stack_internal::writeLine(stack, out, stack_internal::chosenPath().format);
}

}  // namespace v2
}  // namespace boundedstack
