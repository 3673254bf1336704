// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The inline namespace follows the major version. (That the header's
// version is the project's is read_version_test.cmake's to check.)

#include "boundedstack/version.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "boundedstack/stack.h"

namespace {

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
