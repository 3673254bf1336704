// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "processor/processor.h"

#include "paths/paths.h"

#ifdef BOUNDEDSTACK_HAVE_AVX2
#include <cpuid.h>
// glibc 2.33 on keeps what CPUID and XGETBV said at start-up, and tells
// through this header, which no other C library has.
#if defined(__has_include)
#if __has_include(<sys/platform/x86.h>)
// The header is written for C, with C's _Bool, which GCC takes in C++ and
// clang does not: there it is C++'s bool.
#if defined(__clang__)
#pragma clang diagnostic push
// NOLINTNEXTLINE(readability-redundant-preprocessor): not the same test
#if __has_warning("-Wreserved-identifier")
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#if defined(__clang__)
#undef _Bool
#pragma clang diagnostic pop
#endif
#define BOUNDEDSTACK_GLIBC_FEATURES 1
#endif
#endif
#endif

namespace boundedstack {
inline namespace v2 {
namespace processor {

namespace {

constexpr unsigned long kOsSavesRegisters = 1UL << 27;  // CPUID 1, ECX: OSXSAVE
constexpr unsigned long kAvx = 1UL << 28;               // CPUID 1, ECX
constexpr unsigned kAvx2 = 1U << 5;                     // CPUID 7, EBX
constexpr unsigned long long kSavesSse = 1U << 1;       // XCR0: XMM registers
constexpr unsigned long long kSavesAvx = 1U << 2;  // XCR0: upper YMM halves

}  // namespace

bool hasAvx2(const Reader& read) {
  unsigned ebx = 0;
  unsigned ecx = 0;
  read.cpuid(1, &ebx, &ecx);
  constexpr unsigned long kAvxReported = kOsSavesRegisters | kAvx;
  if ((ecx & kAvxReported) != kAvxReported) {
    return false;
  }
  constexpr unsigned long long kSaved = kSavesSse | kSavesAvx;
  if ((read.xgetbv() & kSaved) != kSaved) {
    return false;
  }
  read.cpuid(7, &ebx, &ecx);
  return (ebx & kAvx2) != 0;
}

#ifdef BOUNDEDSTACK_HAVE_AVX2

#ifdef BOUNDEDSTACK_GLIBC_FEATURES

// What glibc found out when the process started, for its own choice of
// string functions: no CPUID instruction at all.
bool hasAvx2() { return CPU_FEATURE_ACTIVE(AVX2); }

#else

namespace {

// Leaf 1 is on every x86-64 processor, and leaf 7 is asked only of one that
// reports AVX, which has leaf 13 (XSAVE's): neither needs CPUID 0's count
// of leaves first, as __get_cpuid would ask.
void cpuid(unsigned leaf, unsigned* ebx, unsigned* ecx) {
  unsigned eax = 0;
  unsigned edx = 0;
  __cpuid_count(leaf, 0, eax, *ebx, *ecx, edx);
}

unsigned long long xgetbv() {
  unsigned low = 0;
  unsigned high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (static_cast<unsigned long long>(high) << 32) | low;
}

}  // namespace

bool hasAvx2() { return hasAvx2(Reader{cpuid, xgetbv}); }

#endif

#else

bool hasAvx2() { return false; }

#endif

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack
