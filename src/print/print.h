// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What printStack's formats share: the texts of small values, and the bytes
// printStack formats before it hands them to the stream. Not part of the
// library's interface.

#ifndef BOUNDEDSTACK_SRC_PRINT_PRINT_H_
#define BOUNDEDSTACK_SRC_PRINT_PRINT_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

// The bytes printStack formats on the call stack before it hands them to
// the stream, but for the last of a line. The build sets it from
// BOUNDEDSTACK_PRINT_BUFFER; a build that compiles the sources as they are
// gets the default: on an 8-bit AVR, whose memory is 2 KiB on an Arduino
// Uno, the least.
#ifndef BOUNDEDSTACK_PRINT_BUFFER_BYTES
#if defined(__AVR__)
#define BOUNDEDSTACK_PRINT_BUFFER_BYTES 128
#else
#define BOUNDEDSTACK_PRINT_BUFFER_BYTES 4096
#endif
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

constexpr ptrdiff_t kPrintBufferBytes = BOUNDEDSTACK_PRINT_BUFFER_BYTES;
// Each step must fit a value, its space and the final "\n", with room to
// spare for a group of eight.
static_assert(kPrintBufferBytes >= 128,
              "BOUNDEDSTACK_PRINT_BUFFER is below 128");

// The text of each value from 0 to 99 and its space, padded to four bytes,
// and its length: what both formats copy for such a value, with no
// division.
struct SmallText {
  char bytes[4];
  int32_t length;
};
struct SmallTable {
  SmallText texts[100];
};
extern const SmallTable kSmallTable;

// Writes the text of `value` (below 100) and its space from `out`, and four
// bytes in all. Returns the end of the text.
inline char* writeSmall(char* out, uint32_t value) {
  const SmallText& text = kSmallTable.texts[value];
  memcpy(out, text.bytes, sizeof text.bytes);
  return out + text.length;
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PRINT_PRINT_H_
