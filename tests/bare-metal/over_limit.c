/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The trivial program and 2 KiB more, which it reads: what the footprint
 * check of no_heap.c must refuse, so that its limit is shown to hold. */

static const unsigned char table[2048] = {1};

int main(void) {
  volatile int at = 0;
  return table[at] == 1 ? 0 : 1;
}
