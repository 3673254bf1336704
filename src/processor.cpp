// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "processor.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace boundedstack {
inline namespace v2 {
namespace processor {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// The answers differ from one processor to the next, so no one machine
// takes every branch of what follows. GCOVR_EXCL_BR_START

namespace {

constexpr unsigned kOsSavesRegisters = 1U << 27;  // CPUID 1, ECX: OSXSAVE
constexpr unsigned kAvx = 1U << 28;               // CPUID 1, ECX
constexpr unsigned kAvx2 = 1U << 5;               // CPUID 7, EBX

bool saysAvx() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 &&
         (ecx & (kOsSavesRegisters | kAvx)) == (kOsSavesRegisters | kAvx);
}

// Whether the operating system saves the 16- and 32-byte halves of the
// registers (XCR0 bits 1 and 2); if not, they are lost on a context switch.
// Only to be asked where CPUID says OSXSAVE.
bool osSavesWideRegisters() {
  unsigned low = 0;
  unsigned high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (low & 6U) == 6U;
}

bool saysAvx2() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 &&
         (ebx & kAvx2) != 0;
}

}  // namespace

bool hasAvx2() { return saysAvx() && osSavesWideRegisters() && saysAvx2(); }

// GCOVR_EXCL_BR_STOP

#else

bool hasAvx2() { return false; }

#endif

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack
