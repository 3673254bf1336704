/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* How many instructions a push and a pop of the shared stack take on a
 * Cortex-M, beside a push and a pop of the plain record through the same
 * face (boundedstack_try_push and boundedstack_try_pop), with no other
 * caller. Under qemu-system-arm with -icount, time is counted in
 * instructions, and SysTick counts time: a loop of a known number of
 * instructions tells how many a SysTick count is, and a loop of no calls
 * what the loop itself costs. The program writes, through semihosting,
 * one line:
 *   instructions per push+pop: plain <n>, shared <n> (tenths)
 * and exits with 0. .ci/concurrent-cortex-m.sh reads it, and counts the
 * bytes of the shared stack's try-operations in the program. */

#include <stdint.h>

#include "boundedstack/boundedstack.h"

enum { kPairs = 4096, kSpins = 100000 };

BOUNDEDSTACK_DEFINE(plain, 8);
BOUNDEDSTACK_CONCURRENT_DEFINE(shared, 8);

#define SYST_CSR (*(volatile uint32_t*)0xE000E010u)
#define SYST_RVR (*(volatile uint32_t*)0xE000E014u)
#define SYST_CVR (*(volatile uint32_t*)0xE000E018u)

static void startCounting(void) {
  SYST_RVR = 0xFFFFFFu;
  SYST_CVR = 0;
  SYST_CSR = 5; /* the processor's clock, no interrupt, on */
}

/* The counts since startCounting (SysTick counts down from its reload). */
static uint32_t counted(void) {
  const uint32_t now = SYST_CVR;
  SYST_CSR = 0;
  return 0xFFFFFFu - now;
}

/* Two instructions a spin, kSpins of them. */
static uint32_t calibration(void) {
  uint32_t spins = kSpins;
  startCounting();
  __asm__ volatile("1: subs %0, #1\n\tbne 1b" : "+l"(spins) : : "cc");
  return counted();
}

static uint32_t emptyLoop(void) {
  int32_t i;
  startCounting();
  for (i = 0; i < kPairs; ++i) {
    __asm__ volatile("" ::: "memory");
  }
  return counted();
}

/* The two loops call their functions directly, as a program does: no
 * pointer between them and the call, so that nothing else is counted. */
static uint32_t plainPairs(void) {
  int32_t value = 1;
  int32_t i;
  int pushed = 0;
  startCounting();
  for (i = 0; i < kPairs; ++i) {
    pushed += boundedstack_try_push(&plain, value);
    pushed -= boundedstack_try_pop(&plain, &value);
    __asm__ volatile("" ::: "memory");
  }
  return pushed == 0 && value == 1 ? counted() : 0;
}

static uint32_t sharedPairs(void) {
  int32_t value = 1;
  int32_t i;
  int pushed = 0;
  startCounting();
  for (i = 0; i < kPairs; ++i) {
    pushed += boundedstack_concurrent_try_push(&shared, value);
    pushed -= boundedstack_concurrent_try_pop(&shared, &value);
    __asm__ volatile("" ::: "memory");
  }
  return pushed == 0 && value == 1 ? counted() : 0;
}

/* Semihosting's SYS_WRITE0: a string to the emulator's standard output. */
static void write0(const char* text) {
  register uint32_t operation __asm__("r0") = 0x04;
  register const char* argument __asm__("r1") = text;
  __asm__ volatile("bkpt 0xab" : : "r"(operation), "r"(argument) : "memory");
}

/* `tenths` as decimal with one decimal place, at `to`; returns its end. */
static char* decimal(char* to, uint32_t tenths) {
  char digits[12];
  int n = 0;
  do {
    digits[n++] = (char)('0' + tenths % 10);
    tenths /= 10;
    if (n == 1) {
      digits[n++] = '.';
    }
  } while (tenths != 0 || n < 3);
  while (n > 0) {
    *to++ = digits[--n];
  }
  return to;
}

static char* text(char* to, const char* from) {
  while (*from != '\0') {
    *to++ = *from++;
  }
  return to;
}

/* Tenths of an instruction per pair in a loop of `counts` SysTick counts. */
static uint32_t perPair(uint32_t counts, uint32_t loop, uint32_t calibrated) {
  const uint64_t instructions =
      (uint64_t)(counts - loop) * 2u * kSpins * 10u / calibrated;
  return (uint32_t)((instructions + kPairs / 2) / kPairs);
}

int main(void) {
  char line[96];
  char* end;
  const uint32_t calibrated = calibration();
  const uint32_t loop = emptyLoop();
  const uint32_t plainCounts = plainPairs();
  const uint32_t sharedCounts = sharedPairs();
  int32_t top;
  /* Peek and is_lock_free are in the program too, for the bytes counted:
   * the stack is empty again, and lock-free on every Cortex-M3. */
  if (calibrated == 0 || plainCounts <= loop || sharedCounts <= loop ||
      boundedstack_concurrent_try_peek(&shared, &top) ||
      !boundedstack_concurrent_is_lock_free()) {
    return 1;
  }
  end = text(line, "instructions per push+pop: plain ");
  end = decimal(end, perPair(plainCounts, loop, calibrated));
  end = text(end, ", shared ");
  end = decimal(end, perPair(sharedCounts, loop, calibrated));
  end = text(end, "\n");
  *end = '\0';
  write0(line);
  return 0;
}
