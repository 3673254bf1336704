// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The fixture of the suites that run on the test heap.

#ifndef BOUNDEDSTACK_TESTS_HEAP_CHECKED_TEST_H_
#define BOUNDEDSTACK_TESTS_HEAP_CHECKED_TEST_H_

#include <gtest/gtest.h>

#include "support/test_heap.h"

// After each test, nothing is left live, released twice or overrun.
class HeapCheckedTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(0U, test_heap::liveBlocks());
    EXPECT_EQ(0, test_heap::badReleases());
    EXPECT_EQ(0, test_heap::overruns());
  }
};

#endif  // BOUNDEDSTACK_TESTS_HEAP_CHECKED_TEST_H_
