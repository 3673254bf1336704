/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* A start-up with no C library behind it, for programs that use none: the
 * MPS2 AN385 board's vectors, then the data copied and the rest zeroed,
 * main, and its status handed to the emulator through semihosting
 * (application exit for 0, a run-time error otherwise). */

#include <stdint.h>

extern uint32_t __data_load[];
extern uint32_t __data_start[];
extern uint32_t __data_end[];
extern uint32_t __bss_start__[];
extern uint32_t __bss_end__[];
extern char __stack_top[];
int main(void);

static void stop(uint32_t reason) {
  register uint32_t operation __asm__("r0") = 0x18; /* SYS_EXIT */
  register uint32_t argument __asm__("r1") = reason;
  __asm__ volatile("bkpt 0xab" : : "r"(operation), "r"(argument) : "memory");
  for (;;) {
  }
}

static void fault(void) { stop(0x20023); }

static void reset(void) {
  uint32_t* to = __data_start;
  const uint32_t* from = __data_load;
  while (to < __data_end) {
    *to++ = *from++;
  }
  for (to = __bss_start__; to < __bss_end__; ++to) {
    *to = 0;
  }
  stop(main() == 0 ? 0x20026 : 0x20023);
}

typedef void (*handler)(void);

__attribute__((section(".vectors"), used)) static const handler vectors[16] = {
    (handler)(uintptr_t)__stack_top,
    reset,
    fault,
    fault,
    fault,
    fault,
    fault,
    0,
    0,
    0,
    0,
    fault,
    fault,
    0,
    fault,
    fault,
};
