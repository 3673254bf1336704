// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared library loads, and unloads again once it is released: nothing
// it exports pins it in memory (as a GNU unique symbol would on ELF).

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <string>

#include "boundedstack/version.h"

namespace {

// The mangled name of boundedstack::v<major>::createStack(int).
std::string createStackSymbol() {
  const std::string inner = "v" + std::to_string(BOUNDEDSTACK_VERSION_MAJOR);
  return "_ZN12boundedstack" + std::to_string(inner.size()) + inner +
         "11createStackEi";
}

#ifdef _WIN32

TEST(SharedLibraryTest, UnloadsAfterFreeLibrary) {
  HMODULE library = LoadLibraryA(BOUNDEDSTACK_LIBRARY_PATH);
  ASSERT_NE(nullptr, library) << "LoadLibrary failed: " << GetLastError();
  EXPECT_NE(nullptr, GetProcAddress(library, createStackSymbol().c_str()))
      << "createStack is not exported";
  ASSERT_NE(0, FreeLibrary(library))
      << "FreeLibrary failed: " << GetLastError();
  EXPECT_EQ(nullptr, GetModuleHandleA(BOUNDEDSTACK_LIBRARY_PATH))
      << "still loaded after FreeLibrary";
}

#else

TEST(SharedLibraryTest, UnloadsAfterDlclose) {
  void* library = dlopen(BOUNDEDSTACK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(nullptr, library) << dlerror();
  EXPECT_NE(nullptr, dlsym(library, createStackSymbol().c_str()))
      << "createStack is not exported";
  ASSERT_EQ(0, dlclose(library)) << dlerror();
  EXPECT_EQ(nullptr, dlopen(BOUNDEDSTACK_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD))
      << "still loaded after dlclose";
}

#endif

}  // namespace
