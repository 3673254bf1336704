// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The demonstration: one fixed run of the stack operations, three lines of
// output, status 0. Arguments are ignored and nothing is read. The bytes
// are the same on every platform: on Windows, standard output and standard
// error are put in binary mode first, so that no "\r" comes before each
// "\n".

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "boundedstack/stack.h"

namespace {

// Flushes and closes standard output. A run whose output did not reach its
// destination (a full disk, a closed descriptor) must not exit 0.
int finishOutput() {
  const bool failedEarlier = std::ferror(stdout) != 0;
  const bool closeFailed = std::fclose(stdout) != 0;
  if (!failedEarlier && !closeFailed) {
    return EXIT_SUCCESS;
  }
  std::fprintf(stderr, "stack-demo: write error: %s\n", std::strerror(errno));
  return EXIT_FAILURE;
}

}  // namespace

int main() {
#ifdef _WIN32
  // Fails only for a stream that is not there, which its first write then
  // reports.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  boundedstack::Stack* stack = boundedstack::createStack(8);
  if (stack == nullptr) {
    std::fputs("stack-demo: cannot allocate the stack\n", stderr);
    return EXIT_FAILURE;
  }
  push(stack, 7);
  push(stack, 8);
  std::printf("%" PRId32 "\n", peek(stack));
  std::printf("%" PRId32 "\n", search(stack, 7));
  pop(stack);
  push(stack, 9);
  printStack(stack);
  deleteStack(stack);
  return finishOutput();
}
