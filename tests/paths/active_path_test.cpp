// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The path the library says it runs, from C++ and from C: one ID for the
// life of the process, the one asked for where the suite runs at all with
// BOUNDEDSTACK_PATH set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"

namespace {

TEST(ActivePathTest, OneIdFromBothFaces) {
  const char* const active = boundedstack::activePath();
  ASSERT_NE(nullptr, active);
  EXPECT_EQ(active, boundedstack::activePath());
  EXPECT_EQ(active, boundedstack_active_path());
  const std::string id = active;
  EXPECT_TRUE(id == "scalar" || id == "sse2" || id == "neon" || id == "vsx" ||
              id == "zvector" || id == "avx2")
      << id;
  const char* const asked = std::getenv("BOUNDEDSTACK_PATH");  // NOLINT
  if (asked != nullptr && *asked != '\0') {
    EXPECT_EQ(std::string(asked), id);
  }
}

}  // namespace
