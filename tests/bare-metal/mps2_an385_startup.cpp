// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Start-up for the MPS2 AN385 board (a Cortex-M3), as qemu-system-arm
// emulates it: the vector table the processor reads at reset, and a reset
// handler that puts the initialised data in place and hands over to the C
// library's own start (newlib's crt0: it clears .bss, runs the
// constructors, calls main and exits with its status). A fault ends the
// program through semihosting with a failure, so that a test that faults
// fails instead of hanging.

#include <cstddef>
#include <cstdint>
#include <cstring>

// The linker script's symbols, and crt0's entry point: reserved names by
// design.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
extern "C" {
extern char __data_load[];
extern char __data_start[];
extern char __data_end[];
extern char __stack_top[];
[[noreturn]] void _start();
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace {

[[noreturn]] void reset() {
  std::memcpy(__data_start, __data_load,
              static_cast<std::size_t>(__data_end - __data_start));
  _start();
}

// Semihosting's SYS_EXIT with ADP_Stopped_RunTimeErrorUnknown: qemu exits
// with status 1.
[[noreturn]] void fault() {
  register std::uintptr_t operation __asm__("r0") = 0x18;
  register std::uintptr_t reason __asm__("r1") = 0x20023;
  __asm__ volatile("bkpt 0xab" : : "r"(operation), "r"(reason) : "memory");
  for (;;) {
  }
}

using Handler = void (*)();

// The initial stack pointer, then reset, NMI, HardFault, MemManage,
// BusFault and UsageFault, four reserved words, SVCall, DebugMonitor, one
// reserved word, PendSV and SysTick.
[[gnu::section(".vectors"), gnu::used]] const Handler kVectors[16] = {
    reinterpret_cast<Handler>(__stack_top),
    reset,
    fault,
    fault,
    fault,
    fault,
    fault,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    fault,
    fault,
    nullptr,
    fault,
    fault,
};

}  // namespace
