// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The version a program sees agrees with the one the build was given, and
// the inline namespace follows its major version.

#include "boundedstack/version.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "boundedstack/stack.h"

namespace {

TEST(VersionTest, MacrosMatchTheProjectVersion) {
  EXPECT_EQ(BOUNDEDSTACK_PROJECT_VERSION,
            std::to_string(BOUNDEDSTACK_VERSION_MAJOR) + "." +
                std::to_string(BOUNDEDSTACK_VERSION_MINOR) + "." +
                std::to_string(BOUNDEDSTACK_VERSION_PATCH));
}

// Read from the mangled name of the record: boundedstack::v<major>::Stack.
TEST(VersionTest, InlineNamespaceFollowsTheMajorVersion) {
#ifdef __GXX_ABI_VERSION
  const std::string inner = "v" + std::to_string(BOUNDEDSTACK_VERSION_MAJOR);
  EXPECT_EQ(
      "N12boundedstack" + std::to_string(inner.size()) + inner + "5StackE",
      typeid(boundedstack::Stack).name());
#else
  GTEST_SKIP() << "names are not mangled the Itanium way here";
#endif
}

}  // namespace
