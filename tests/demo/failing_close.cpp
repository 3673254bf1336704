// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Linked into a build of the demonstration, whose fclose(stdout) then comes
// here: this program's own definition of fclose takes the place of the C
// library's, with every linker. The output is flushed as usual, and then
// descriptor 1 is closed behind the stream: the close inside the C
// library's fclose fails, as a close on a network file system can fail
// after every write went through.

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

using Fclose = int (*)(std::FILE*);

// The C library's own fclose.
Fclose libraryFclose() {
#ifdef _WIN32
  return reinterpret_cast<Fclose>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("msvcrt.dll"), "fclose")));
#else
  return reinterpret_cast<Fclose>(dlsym(RTLD_NEXT, "fclose"));
#endif
}

void closeStandardOutput() {
#ifdef _WIN32
  _close(1);
#else
  close(STDOUT_FILENO);
#endif
}

}  // namespace

extern "C" int fclose(std::FILE* stream) {
  static const Fclose real = libraryFclose();
  if (real == nullptr) {
    std::abort();
  }
  if (stream == stdout && std::fflush(stream) == 0) {
    closeStandardOutput();
  }
  return real(stream);
}
