/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The BBC micro:bit's memory (an nRF51822, Cortex-M0), as qemu-system-arm
 * emulates it: 256 KiB of flash and 16 KiB of RAM. */

MEMORY
{
  CODE (rx)  : ORIGIN = 0x00000000, LENGTH = 256K
  RAM  (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}

INCLUDE cortex_m_sections.ld
