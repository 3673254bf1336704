// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "processor.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace boundedstack {
inline namespace v2 {
namespace processor {

namespace {

constexpr unsigned kOsSavesRegisters = 1U << 27;   // CPUID 1, ECX: OSXSAVE
constexpr unsigned kAvx = 1U << 28;                // CPUID 1, ECX
constexpr unsigned kAvx2 = 1U << 5;                // CPUID 7, EBX
constexpr unsigned long long kSavesSse = 1U << 1;  // XCR0: XMM registers
constexpr unsigned long long kSavesAvx = 1U << 2;  // XCR0: upper YMM halves

}  // namespace

bool allowsAvx2(const Avx2Report& report) {
  constexpr unsigned kAvxReported = kOsSavesRegisters | kAvx;
  constexpr unsigned long long kSaved = kSavesSse | kSavesAvx;
  return (report.leaf1Ecx & kAvxReported) == kAvxReported &&
         (report.xcr0 & kSaved) == kSaved && (report.leaf7Ebx & kAvx2) != 0;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// CPUID's answers differ from one processor to the next, so no one machine
// takes every branch of what follows. GCOVR_EXCL_BR_START
bool hasAvx2() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  Avx2Report report{0, 0, 0};
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0) {
    report.leaf1Ecx = ecx;
  }
  // XGETBV exists only where CPUID says OSXSAVE.
  if ((report.leaf1Ecx & kOsSavesRegisters) != 0) {
    unsigned low = 0;
    unsigned high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    report.xcr0 = (static_cast<unsigned long long>(high) << 32) | low;
  }
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    report.leaf7Ebx = ebx;
  }
  return allowsAvx2(report);
}
// GCOVR_EXCL_BR_STOP

#else

bool hasAvx2() { return false; }

#endif

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack
