/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The MPS2 AN505 board's memory (Cortex-M33), as qemu-system-arm emulates
 * it, from the secure side, where the processor starts: the vector table
 * at 0x10000000 (SSRAM1's secure alias), and data in SSRAM2 and 3 through
 * their secure alias at 0x38000000. */

MEMORY
{
  CODE (rx)  : ORIGIN = 0x10000000, LENGTH = 4M
  RAM  (rwx) : ORIGIN = 0x38000000, LENGTH = 4M
}

INCLUDE cortex_m_sections.ld
