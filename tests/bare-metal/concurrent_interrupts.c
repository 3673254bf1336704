/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The shared stack between an interrupt handler and the main loop, on one
 * core: SysTick fires every few hundred cycles, so that its handler comes
 * in the middle of the main loop's calls, between any two of their
 * instructions (with qemu counting instructions for time, -icount, the
 * periods come round to every instruction of the calls). Three rounds, each on
 * a stack of 4 slots, so that it is often full and often empty and slots are
 * reused all the time:
 *   1. the handler pushes tokens of its own, the main loop pops;
 *   2. the main loop pushes, the handler pops;
 *   3. both push and pop.
 * Every token pushed must come out exactly once, and nothing else. The
 * program has a start-up of its own (SysTick's vector), no C library,
 * and says only its exit status, through semihosting: 0 when every
 * check holds. */

#include <stdint.h>

#include "boundedstack/boundedstack.h"

enum { kTokens = 2000, kHandler = 1 << 16 };

BOUNDEDSTACK_CONCURRENT_DEFINE(shared, 4);

/* How often each token came out, the handler's and the main loop's. */
static uint8_t seen[2][kTokens];
static uint32_t strangers;
/* What each side does this round, and how far it got. */
static volatile int handlerPushes;
static volatile int handlerPops;
static volatile int32_t handlerPushed;
static volatile uint32_t ticks;

static void count(int32_t token) {
  const int side = token >= kHandler;
  const int32_t index = token - side * kHandler;
  if (index < 0 || index >= kTokens) {
    ++strangers;
  } else {
    ++seen[side][index];
  }
}

static void onTick(void) {
  int32_t out;
  ++ticks;
  if (handlerPushes && handlerPushed < kTokens &&
      boundedstack_concurrent_try_push(&shared, kHandler + handlerPushed)) {
    handlerPushed = handlerPushed + 1;
  }
  if (handlerPops && boundedstack_concurrent_try_pop(&shared, &out)) {
    count(out);
  }
}

#define SYST_CSR (*(volatile uint32_t*)0xE000E010u)
#define SYST_RVR (*(volatile uint32_t*)0xE000E014u)
#define SYST_CVR (*(volatile uint32_t*)0xE000E018u)

/* Runs one round; true when every token pushed came out once. */
static int runRound(int handlerPushing, int handlerPopping, int mainPushing,
                    int mainPopping, uint32_t reload) {
  int32_t mainPushed = 0;
  int32_t spins;
  int32_t out;
  int32_t i;
  int side;
  int right = 1;
  for (side = 0; side < 2; ++side) {
    for (i = 0; i < kTokens; ++i) {
      seen[side][i] = 0;
    }
  }
  strangers = 0;
  handlerPushed = 0;
  handlerPushes = handlerPushing;
  handlerPops = handlerPopping;
  SYST_RVR = reload;
  SYST_CVR = 0;
  SYST_CSR = 7; /* the processor's clock, an interrupt at zero, on */
  /* A broken stack may refuse every push: the round gives up. */
  for (spins = 0;
       spins < 1000 * kTokens && ((handlerPushing && handlerPushed < kTokens) ||
                                  (mainPushing && mainPushed < kTokens));
       ++spins) {
    if (mainPushing && mainPushed < kTokens &&
        boundedstack_concurrent_try_push(&shared, mainPushed)) {
      ++mainPushed;
    }
    if (mainPopping && boundedstack_concurrent_try_pop(&shared, &out)) {
      count(out);
    }
  }
  SYST_CSR = 0;
  handlerPushes = 0;
  handlerPops = 0;
  for (spins = 0; spins <= 4 && boundedstack_concurrent_try_pop(&shared, &out);
       ++spins) {
    count(out);
  }
  for (i = 0; i < kTokens; ++i) {
    right = right && seen[0][i] == (mainPushing ? 1 : 0);
    right = right && seen[1][i] == (handlerPushing ? 1 : 0);
  }
  return right && strangers == 0;
}

int main(void) {
  int right = 1;
  uint32_t reload;
  /* Each at periods of one to a few of the main loop's calls (under
   * qemu's -icount shift=3 a SysTick count is 5 instructions), so that the
   * handler lands on every instruction of those calls. */
  for (reload = 20; reload < 60; reload += 9) {
    right = right && runRound(1, 0, 0, 1, reload);
    right = right && runRound(0, 1, 1, 0, reload);
    right = right && runRound(1, 1, 1, 1, reload);
  }
  /* The handler ran, often. */
  return right && ticks > 3 * kTokens ? 0 : 1;
}

/* Start-up: the vectors, with SysTick's; data copied, the rest zeroed;
 * main's status to the emulator through semihosting. */
extern uint32_t __data_load[];
extern uint32_t __data_start[];
extern uint32_t __data_end[];
extern uint32_t __bss_start__[];
extern uint32_t __bss_end__[];
extern char __stack_top[];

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
    onTick,
};
