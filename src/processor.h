// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the processor running the library offers beyond the baseline it was
// built for: the choice between the library's ways of searching and
// printing is made from this, once per process.

#ifndef BOUNDEDSTACK_SRC_PROCESSOR_H_
#define BOUNDEDSTACK_SRC_PROCESSOR_H_

namespace boundedstack {
inline namespace v2 {
namespace processor {

// What decides whether AVX2 can be used, as the processor and the operating
// system report it.
struct Avx2Report {
  unsigned leaf1Ecx;        // CPUID leaf 1, ECX: OSXSAVE (27) and AVX (28)
  unsigned leaf7Ebx;        // CPUID leaf 7, sub-leaf 0, EBX: AVX2 (5)
  unsigned long long xcr0;  // XGETBV(0): the register state the system saves
};

// Whether `report` allows AVX2: the processor has AVX and AVX2, and the
// operating system saves both the 16- and the 32-byte halves of the vector
// registers, without which they are lost on a context switch.
bool allowsAvx2(const Avx2Report& report);

// Whether AVX2 can be used here, from CPUID and XGETBV. Always false where
// the library is not built for x86-64 with GCC or clang.
bool hasAvx2();

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PROCESSOR_H_
