// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A temporary file of the process's own, for the captures of what the
// operations write.

#ifndef BOUNDEDSTACK_TESTS_TEMP_FILE_H_
#define BOUNDEDSTACK_TESTS_TEMP_FILE_H_

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include <cstdio>

// A new file open for reading and writing in binary mode, removed when it is
// closed or the process ends; null if none can be made. msvcrt's tmpfile()
// names its files from one fixed sequence in the root of the drive, so test
// processes running side by side would open each other's: on Windows the
// file goes to the user's temporary folder, under a name the system makes
// unique.
inline std::FILE* openTemporaryFile() {
#ifdef _WIN32
  char folder[MAX_PATH + 1];
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH ||
      GetTempFileNameA(folder, "bst", 0, path) == 0) {
    return nullptr;
  }
  // GetTempFileName has made the file under its unique name; "D" removes it
  // when it is closed.
  std::FILE* file = std::fopen(path, "w+bD");
  if (file == nullptr) {
    DeleteFileA(path);
  }
  return file;
#else
  return std::tmpfile();
#endif
}

#endif  // BOUNDEDSTACK_TESTS_TEMP_FILE_H_
