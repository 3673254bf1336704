// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared library loads, and unloads again after dlclose: nothing it
// exports pins it in memory (as a GNU unique symbol would).

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "boundedstack/version.h"

namespace {

// The mangled name of boundedstack::v<major>::createStack(int).
std::string createStackSymbol() {
  const std::string inner = "v" + std::to_string(BOUNDEDSTACK_VERSION_MAJOR);
  return "_ZN12boundedstack" + std::to_string(inner.size()) + inner +
         "11createStackEi";
}

TEST(SharedLibraryTest, UnloadsAfterDlclose) {
  void* library = dlopen(BOUNDEDSTACK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(nullptr, library) << dlerror();
  EXPECT_NE(nullptr, dlsym(library, createStackSymbol().c_str()))
      << "createStack is not exported";
  ASSERT_EQ(0, dlclose(library)) << dlerror();
  EXPECT_EQ(nullptr, dlopen(BOUNDEDSTACK_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD))
      << "still loaded after dlclose";
}

}  // namespace
