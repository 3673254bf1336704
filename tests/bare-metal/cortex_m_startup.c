/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* Start-up for a Cortex-M board under qemu-system-arm (M0, M3, M4F, M33):
 * the vector table the processor reads at reset, and a reset handler that
 * turns the FPU on where the program is built for one, copies the
 * initialised data into place and zeroes the rest, then runs the program.
 * It needs nothing of the C library: no memcpy, no memset (its loops store
 * through volatile pointers, which no compiler turns into such calls).
 *
 * Built with BOUNDEDSTACK_STARTUP_NEWLIB, it hands over to newlib's own
 * start (crt0's _start: it runs the constructors, calls main and exits
 * with its status through the C library's system calls, semihosting with
 * rdimon.specs), and gives newlib its heap (_sbrk). Without it, for a program
 * with no C library, it calls main and hands its status to the emulator through
 * semihosting itself (application exit for 0, a run-time error otherwise). A
 * fault ends the program through semihosting with a failure, so that a test
 * that faults fails instead of hanging. */

#include <stdint.h>

/* The linker script's symbols (cortex_m_sections.ld). */
extern uint32_t __data_load[];
extern uint32_t __data_start[];
extern uint32_t __data_end[];
extern uint32_t __bss_start__[];
extern uint32_t __bss_end__[];
extern char __stack_top[];
int main(void);
#if defined(BOUNDEDSTACK_STARTUP_NEWLIB)
void _start(void) __attribute__((noreturn));
#endif

/* Semihosting's SYS_EXIT with the reason given: qemu exits with status 0
 * for ADP_Stopped_ApplicationExit (0x20026), 1 for any other. */
static void stop(uint32_t reason) __attribute__((noreturn));
static void stop(uint32_t reason) {
  register uint32_t operation __asm__("r0") = 0x18;
  register uint32_t argument __asm__("r1") = reason;
  __asm__ volatile("bkpt 0xab" : : "r"(operation), "r"(argument) : "memory");
  for (;;) {
  }
}

static void fault(void) { stop(0x20023); }

static void reset(void) {
  volatile uint32_t* to = __data_start;
  const uint32_t* from = __data_load;
#if defined(__ARM_FP)
  /* CPACR: full access to the FPU's coprocessors, CP10 and CP11, before
   * any floating-point instruction runs. */
  *(volatile uint32_t*)0xE000ED88u |= 0xFu << 20;
  __asm__ volatile("dsb\n\tisb" : : : "memory");
#endif
  while (to < __data_end) {
    *to++ = *from++;
  }
  for (to = __bss_start__; to < __bss_end__; ++to) {
    *to = 0;
  }
#if defined(BOUNDEDSTACK_STARTUP_NEWLIB)
  _start();
#else
  stop(main() == 0 ? 0x20026 : 0x20023);
#endif
}

#if defined(BOUNDEDSTACK_STARTUP_NEWLIB)
#include <errno.h>
#include <stddef.h>

/* newlib's heap, from the end of .bss up to 4 KiB below the top of RAM,
 * where the call stack grows down. In place of librdimon's own (a weak
 * symbol), which takes its limit from what the emulator reports of the
 * board's RAM, and qemu reports none for the micro:bit. */
extern char end[];
void* _sbrk(ptrdiff_t increment);
void* _sbrk(ptrdiff_t increment) {
  static char* top = end;
  char* const before = top;
  const uintptr_t limit = (uintptr_t)__stack_top - 4096;
  if (increment > (ptrdiff_t)(limit - (uintptr_t)top)) {
    errno = ENOMEM;
    return (void*)-1;
  }
  top += increment;
  return before;
}
#endif

typedef void (*handler)(void);

/* The initial stack pointer, then reset, NMI, HardFault, MemManage,
 * BusFault and UsageFault, SecureFault (M33), three reserved words,
 * SVCall, DebugMonitor, one reserved word, PendSV and SysTick. */
__attribute__((section(".vectors"), used)) static const handler vectors[16] = {
    (handler)(uintptr_t)__stack_top,
    reset,
    fault,
    fault,
    fault,
    fault,
    fault,
    fault,
    0,
    0,
    0,
    fault,
    fault,
    0,
    fault,
    fault,
};
