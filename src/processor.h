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

// Whether AVX2 can be used: the processor says so through CPUID, and the
// operating system saves the 32-byte registers. Always false where the
// library is not built for x86-64 with GCC or clang.
bool hasAvx2();

}  // namespace processor
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PROCESSOR_H_
