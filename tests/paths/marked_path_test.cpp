// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// search, contains and printStack run the path BOUNDEDSTACK_PATH names,
// whatever it is: here "marked" (marked_path_table.cpp), whose scan says
// every value is held and whose format writes "X". ctest runs this with
// BOUNDEDSTACK_PATH=marked.

#include "paths/marked_path.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "boundedstack/stack.h"
#include "paths/paths.h"
#include "support/stack_fixture.h"

namespace {

// A stack over `items`, holding 0 to held-1.
boundedstack::Stack stackOf(std::vector<std::int32_t>& items,
                            std::int32_t held) {
  boundedstack::Stack stack = boundedstack::stackOver(
      items.data(), static_cast<std::int32_t>(items.size()));
  for (std::int32_t i = 0; i < held; ++i) {
    push(&stack, i);
  }
  return stack;
}

TEST(MarkedPathTest, IsTheActivePath) {
  EXPECT_STREQ("marked", boundedstack::activePath());
}

// What the caller's unit compares inline never reaches the library; a
// longer stack does, and the library runs the path in use. A build with
// the scalar path alone searches with it, whatever the table says.
TEST(MarkedPathTest, SearchAndPrintRunIt) {
  std::vector<std::int32_t> items(100);
  const boundedstack::Stack stack = stackOf(items, 100);
#ifndef BOUNDEDSTACK_ONE_PATH
  const int before = markedScans;
  EXPECT_EQ(-5, search(&stack, -5));
  EXPECT_TRUE(contains(&stack, -5));
  EXPECT_EQ(before + 2, markedScans);
#endif
  EXPECT_EQ("X\n", writtenToFile([&](std::FILE* file) {
              boundedstack::printStack(&stack, file);
            }));
  EXPECT_EQ(1, markedFormats);
  const int afterLong = markedScans;
  const boundedstack::Stack few = stackOf(items, 4);
  EXPECT_EQ(-1, search(&few, -5));
  EXPECT_EQ(afterLong, markedScans);
}

}  // namespace
