/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The program no_heap.c is measured against: the same start-up, and
 * nothing else. */

int main(void) { return 0; }
