// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The ways this build of the library can format the line of printStack,
// for the tests, which run each one the processor can run. Not part of the
// library's interface.

#ifndef BOUNDEDSTACK_SRC_FORMAT_PATHS_H_
#define BOUNDEDSTACK_SRC_FORMAT_PATHS_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "boundedstack/stack.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// Writes the values from *next on, each in decimal followed by a space,
// from `out` on, as long as the next step's text fits in the `room` bytes
// from `out`; it may write scratch bytes up to 16 past them. Moves *next
// past the values written and returns the end of the text.
using Format = char* (*)(const std::int32_t** next, const std::int32_t* last,
                         char* out, std::ptrdiff_t room);

struct FormatPath {
  const char* name;
  Format format;
  // Whether the processor running this can run it.
  bool (*usable)();
};

// The text of each value from 0 to 99 and its space, padded to four bytes,
// and its length: what both paths copy for such a value, with no division.
struct SmallText {
  char bytes[4];
  std::int32_t length;
};
struct SmallTable {
  SmallText texts[100];
};
extern const SmallTable kSmallTable;

// Writes the text of `value` (below 100) and its space from `out`, and four
// bytes in all. Returns the end of the text.
inline char* writeSmall(char* out, std::uint32_t value) {
  const SmallText& text = kSmallTable.texts[value];
  __builtin_memcpy(out, text.bytes, sizeof text.bytes);
  return out + text.length;
}

// The path for every processor, and the end of every other: values one at
// a time, those from 0 to 99 from a table, the others two digits a step.
char* formatOneByOne(const std::int32_t** next, const std::int32_t* last,
                     char* out, std::ptrdiff_t room);

// The bytes printStack hands to the stream at a time, but for the last of
// a line: this build's BOUNDEDSTACK_PRINT_BUFFER.
extern const std::ptrdiff_t kPrintBufferBytes;

// Every path, the one for every processor first.
extern const FormatPath kFormatPaths[];
extern const int kFormatPathCount;

// printStack(stack, out) by way of `path`.
void printStackWith(const FormatPath& path, const Stack* stack, std::FILE* out);

// The name of the path that printStack takes on this processor.
const char* chosenFormatPath();

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_FORMAT_PATHS_H_
