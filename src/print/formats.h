// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// printStack's formats, one a path (paths.h), and the line they make.

#ifndef BOUNDEDSTACK_SRC_PRINT_FORMATS_H_
#define BOUNDEDSTACK_SRC_PRINT_FORMATS_H_

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "boundedstack/stack.h"
#include "paths/paths.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// A value two digits at a time: every processor.
char* formatOneByOne(const int32_t** next, const int32_t* last, char* out,
                     ptrdiff_t room);

#ifdef BOUNDEDSTACK_HAVE_AVX2
// Eight values at a time in 32-byte registers: a processor with AVX2.
char* formatAvx2(const int32_t** next, const int32_t* last, char* out,
                 ptrdiff_t room);
#endif

// printStack's line, formatted by `format`, to `out`.
void writeLine(const Stack* stack, FILE* out, Format format);

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PRINT_FORMATS_H_
