// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Linked into each suite that ctest runs once for every path ID: where the
// path asked for (BOUNDEDSTACK_PATH) is not the one the library runs, since
// this processor cannot run it, the suite's tests are skipped, as they
// would only repeat the run with the library's own choice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "boundedstack/stack.h"

namespace {

class AskedPath : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* const asked = std::getenv("BOUNDEDSTACK_PATH");  // NOLINT
    if (asked != nullptr && *asked != '\0' &&
        std::string(asked) != boundedstack::activePath()) {
      GTEST_SKIP() << "BOUNDEDSTACK_PATH=" << asked
                   << " cannot run here; the library runs "
                   << boundedstack::activePath();
    }
  }
};

// Registered before main runs, as gtest_main's suites are; a failure to
// allocate it there ends the test program, as it should.
// NOLINTNEXTLINE(cert-err58-cpp)
const ::testing::Environment* const kAskedPath =
    ::testing::AddGlobalTestEnvironment(new AskedPath);

}  // namespace
