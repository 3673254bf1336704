// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The decision on AVX2 from what CPUID and XGETBV report, for reports that
// must refuse it and reports that allow it, and the library's reading of
// this processor against the compiler's own.

#include "processor.h"

#include <gtest/gtest.h>

#include <string>

#include "usable_paths.h"

namespace {

using boundedstack::processor::allowsAvx2;
using boundedstack::processor::Avx2Report;

constexpr unsigned kOsxsave = 1U << 27;
constexpr unsigned kAvx = 1U << 28;
constexpr unsigned kAvx2 = 1U << 5;
constexpr unsigned kBmi1 = 1U << 3;
constexpr unsigned kBmi2 = 1U << 8;
constexpr unsigned long long kX87Sse = 0x3;
constexpr unsigned long long kX87SseAvx = 0x7;
constexpr unsigned long long kWithAvx512 = 0xE7;

struct Avx2Case {
  const char* name;
  Avx2Report report;
  bool allowed;
};

const Avx2Case kAvx2Cases[] = {
    {"Everything", {kOsxsave | kAvx, kAvx2, kX87SseAvx}, true},
    {"AvxOnlyStateNotX87", {kOsxsave | kAvx, kAvx2, 0x6}, true},
    {"Avx512StateToo",
     {kOsxsave | kAvx, kAvx2 | kBmi1 | kBmi2, kWithAvx512},
     true},
    {"Bmi1AndBmi2ButNoAvx2",
     {kOsxsave | kAvx, kBmi1 | kBmi2, kX87SseAvx},
     false},
    {"EveryLeaf7BitButAvx2", {kOsxsave | kAvx, ~kAvx2, kX87SseAvx}, false},
    {"NoAvx", {kOsxsave, kAvx2, kX87SseAvx}, false},
    {"NoOsxsave", {kAvx, kAvx2, kX87SseAvx}, false},
    {"UpperHalvesNotSaved", {kOsxsave | kAvx, kAvx2, kX87Sse}, false},
    {"SseStateNotSaved", {kOsxsave | kAvx, kAvx2, 0x5}, false},
    {"NothingSaved", {kOsxsave | kAvx, kAvx2, 0}, false},
    {"NothingReported", {0, 0, 0}, false},
};

class Avx2DecisionTest : public ::testing::TestWithParam<Avx2Case> {};

TEST_P(Avx2DecisionTest, AllowsOnlyWhatTheSystemSaves) {
  EXPECT_EQ(GetParam().allowed, allowsAvx2(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(Reports, Avx2DecisionTest,
                         ::testing::ValuesIn(kAvx2Cases),
                         [](const ::testing::TestParamInfo<Avx2Case>& test) {
                           return std::string(test.param.name);
                         });

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
TEST(HasAvx2Test, AgreesWithTheCompiler) {
  EXPECT_EQ(compilerSeesAvx2(), boundedstack::processor::hasAvx2());
}
#endif

}  // namespace
