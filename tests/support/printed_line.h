// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What printStack must write, as printf writes it, and a comparison of
// lines of any length that reports where they part.

#ifndef BOUNDEDSTACK_TESTS_PRINTED_LINE_H_
#define BOUNDEDSTACK_TESTS_PRINTED_LINE_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// What printf("%d ") writes for `value`.
inline std::string printfValue(std::int32_t value) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%" PRId32 " ", value);
  return {text, static_cast<std::size_t>(length)};
}

// What a printf("%d ") per value and a final printf("\n") write.
inline std::string printfLine(const std::vector<std::int32_t>& values) {
  std::string line;
  for (const std::int32_t value : values) {
    line += printfValue(value);
  }
  return line + "\n";
}

// Whether `written` is `expected`; if not, says where they part.
inline ::testing::AssertionResult sameBytes(const std::string& expected,
                                            const std::string& written) {
  if (expected == written) {
    return ::testing::AssertionSuccess();
  }
  const auto at =
      static_cast<std::size_t>(std::mismatch(expected.begin(), expected.end(),
                                             written.begin(), written.end())
                                   .first -
                               expected.begin());
  return ::testing::AssertionFailure()
         << expected.size() << " bytes expected, " << written.size()
         << " written; from byte " << at << " expected \""
         << expected.substr(at, 24) << "\", written \""
         << written.substr(at, 24) << "\"";
}

#endif  // BOUNDEDSTACK_TESTS_PRINTED_LINE_H_
