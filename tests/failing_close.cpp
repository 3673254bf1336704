// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Linked into a build of the demonstration with --wrap=fclose, so that its
// fclose(stdout) comes here first. The output is flushed as usual, and then
// descriptor 1 is closed behind the stream: the close() inside the real
// fclose fails, as a close on a network file system can fail after every
// write went through.

#include <unistd.h>

#include <cstdio>

// The names the linker gives the wrapped function and the real one, which
// are reserved names by design.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
extern "C" int __real_fclose(std::FILE* stream);

extern "C" int __wrap_fclose(std::FILE* stream) {
  if (stream == stdout && std::fflush(stream) == 0) {
    close(STDOUT_FILENO);
  }
  return __real_fclose(stream);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
