// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The decision on AVX2 from what CPUID and XGETBV report, for reports that
// must refuse it and reports that allow it, with no more CPUID instructions
// than it needs (each traps to a hypervisor) and none of a leaf that may not
// exist; and the library's reading of this processor against the
// compiler's own.

#include "processor/processor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/usable_paths.h"

namespace {

// What the fake processor reports, and what was asked of it.
struct Avx2Report {
  unsigned leaf1Ecx;
  unsigned leaf7Ebx;
  unsigned long long xcr0;
};
Avx2Report reported{0, 0, 0};
int cpuids = 0;
int leaf7s = 0;
int xgetbvs = 0;

void fakeCpuid(unsigned leaf, unsigned* ebx, unsigned* ecx) {
  ++cpuids;
  *ebx = 0;
  *ecx = 0;
  if (leaf == 1) {
    *ecx = reported.leaf1Ecx;
  } else if (leaf == 7) {
    ++leaf7s;
    *ebx = reported.leaf7Ebx;
  }
}

unsigned long long fakeXgetbv() {
  ++xgetbvs;
  return reported.xcr0;
}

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
  reported = GetParam().report;
  cpuids = leaf7s = xgetbvs = 0;
  EXPECT_EQ(GetParam().allowed,
            boundedstack::processor::hasAvx2({fakeCpuid, fakeXgetbv}));
  EXPECT_LE(cpuids, 2);
  const bool avxReported =
      (reported.leaf1Ecx & (kOsxsave | kAvx)) == (kOsxsave | kAvx);
  // XGETBV only where OSXSAVE says it exists, leaf 7 only where AVX says
  // the processor has it.
  EXPECT_EQ(avxReported ? 1 : 0, xgetbvs);
  EXPECT_LE(leaf7s, avxReported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, Avx2DecisionTest,
                         ::testing::ValuesIn(kAvx2Cases),
                         [](const ::testing::TestParamInfo<Avx2Case>& test) {
                           return std::string(test.param.name);
                         });

#ifdef BOUNDEDSTACK_HAVE_AVX2
TEST(HasAvx2Test, AgreesWithTheCompiler) {
  EXPECT_EQ(compilerSeesAvx2(), boundedstack::processor::hasAvx2());
}
#endif

}  // namespace
