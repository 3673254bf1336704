// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The path the library runs (ctest runs this suite once for each), and
// printStack's line against snprintf: every
// value near zero, every value at a change in the number of digits, in every
// position of a group of values formatted together, and lines long enough to
// cross the buffer many times.

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "paths/paths.h"
#include "print/print.h"
#include "support/printed_line.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::stack_internal::kPrintBufferBytes;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The line that printStack writes for a stack holding `values`.
std::string printed(Values values) {
  const auto size = static_cast<std::int32_t>(values.size());
  const boundedstack::Stack stack{values.data(), size, size,
                                  values.empty() ? -1 : values.back()};
  return writtenToFile(
      [&](std::FILE* file) { boundedstack::printStack(&stack, file); });
}

::testing::AssertionResult sameLine(const Values& values,
                                    const std::string& line) {
  return sameBytes(printfLine(values), line);
}

TEST(PrintPathsTest, EveryValueNearZero) {
  Values values;
  for (std::int32_t value = -100000; value <= 100000; ++value) {
    values.push_back(value);
  }
  EXPECT_TRUE(sameLine(values, printed(values)));
}

// 0, the extremes, and 10^k - 1, 10^k and 10^k + 1 with their negatives:
// where the number of digits changes.
Values digitBoundaries() {
  Values values{0, 1, -1, kMin, kMin + 1, kMax, kMax - 1};
  for (std::int64_t power = 10; power <= 1000000000; power *= 10) {
    for (const std::int64_t value : {power - 1, power, power + 1}) {
      values.push_back(static_cast<std::int32_t>(value));
      values.push_back(static_cast<std::int32_t>(-value));
    }
  }
  return values;
}

// Every boundary value at every position of the groups of values a path
// formats together, and every count of values before the line ends.
TEST(PrintPathsTest, DigitCountBoundariesInEveryPosition) {
  const Values boundaries = digitBoundaries();
  for (std::size_t shift = 0; shift < 16; ++shift) {
    for (std::size_t count = 0; count <= boundaries.size(); ++count) {
      SCOPED_TRACE(::testing::Message() << boundedstack::activePath() << ", "
                                        << count << " values from " << shift);
      Values values;
      for (std::size_t i = 0; i < count; ++i) {
        values.push_back(boundaries[(i + shift) % boundaries.size()]);
      }
      ASSERT_TRUE(sameLine(values, printed(values)));
    }
  }
}

// A lead of shorter values ("7 " and "-1 ") and then a run of the longest
// ("-2147483648 "), of every length that ends the line near the first and
// the second buffer boundary: the lead puts the run at every offset within
// a group of eight of them (96 bytes), so that the line ends at every
// offset around each boundary, and the last group before a boundary starts
// at every offset from it.
TEST(PrintPathsTest, EveryEndAroundTheBuffersBoundaries) {
  constexpr std::int32_t kLongest = 12;
  const auto kBuffer = static_cast<std::int32_t>(kPrintBufferBytes);
  for (std::int32_t sevens = 0; sevens < 48; ++sevens) {
    for (const bool minusOne : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << boundedstack::activePath() << ", lead of " << sevens
                   << " sevens" << (minusOne ? " and -1" : ""));
      Values lead(static_cast<std::size_t>(sevens), 7);
      if (minusOne) {
        lead.push_back(-1);
      }
      const std::int32_t leadBytes = 2 * sevens + (minusOne ? 3 : 0);
      // printf's line, built once for the lead and once a value for the
      // run: the run is the same value throughout.
      const std::string leadText = printfLine(lead);
      const std::string longestText = printfLine({kMin});
      for (const std::int32_t boundary : {kBuffer, 2 * kBuffer}) {
        const std::int32_t middle = (boundary - leadBytes) / kLongest;
        for (std::int32_t run = std::max(0, middle - 10); run <= middle + 10;
             ++run) {
          Values values = lead;
          values.insert(values.end(), static_cast<std::size_t>(run), kMin);
          std::string expected = leadText;
          expected.pop_back();
          for (std::int32_t i = 0; i < run; ++i) {
            expected.append(longestText, 0, longestText.size() - 1);
          }
          ASSERT_TRUE(sameBytes(expected + "\n", printed(values)))
              << run << " of the longest";
        }
      }
    }
  }
}

TEST(PrintPathsTest, RandomValuesOfEveryLength) {
  // The same values on every run. NOLINTNEXTLINE(cert-msc51-cpp)
  std::mt19937 engine(2026);
  Values values;
  for (int i = 0; i < 1 << 16; ++i) {
    // Every digit count about as often: a random value cut to a random
    // number of bits.
    const auto bits = static_cast<int>(engine() % 32);
    const std::uint32_t raw = static_cast<std::uint32_t>(engine()) >> bits;
    values.push_back(static_cast<std::int32_t>(raw));
  }
  EXPECT_TRUE(sameLine(values, printed(values)));
}

}  // namespace
