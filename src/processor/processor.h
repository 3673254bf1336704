// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the processor running the library offers beyond the baseline it was
// built for: the choice of path (paths.h) is made from this, once per
// process. Under a hypervisor each CPUID instruction traps, at a cost of
// microseconds, so none is run where the C library already knows, and no
// more than the answer needs elsewhere.

#ifndef BOUNDEDSTACK_SRC_PROCESSOR_H_
#define BOUNDEDSTACK_SRC_PROCESSOR_H_

namespace boundedstack {
inline namespace v2 {
namespace processor {

// Where the answers come from: the processor's own instructions, or a
// test's.
struct Reader {
  // CPUID leaf `leaf`, sub-leaf 0: its EBX and ECX.
  void (*cpuid)(unsigned leaf, unsigned* ebx, unsigned* ecx);
  // XGETBV(0): the register state the operating system saves.
  unsigned long long (*xgetbv)();
};

// Whether AVX2 can be used, as `read` reports it: the processor has AVX
// (CPUID 1, ECX) and AVX2 (CPUID 7, EBX), and the operating system saves
// both the 16- and the 32-byte halves of the vector registers (OSXSAVE,
// then XGETBV), without which they are lost on a context switch. Asks
// CPUID 1; only where it reports AVX and OSXSAVE, XGETBV; and only where
// that reports both halves saved, CPUID 7, which every processor with AVX
// has. Two CPUID instructions at most.
bool hasAvx2(const Reader& read);

// hasAvx2 as this processor reports it: with glibc, from what glibc asked
// at start-up, with no CPUID of its own; elsewhere from CPUID and XGETBV.
// Always false where the library is not built for x86-64 with GCC or
// clang.
bool hasAvx2();

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PROCESSOR_H_
