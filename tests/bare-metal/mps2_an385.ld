/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The MPS2 AN385 (Cortex-M3) and AN386 (Cortex-M4) boards' memory, as
 * qemu-system-arm emulates them. */

MEMORY
{
  CODE (rx)  : ORIGIN = 0x00000000, LENGTH = 4M
  RAM  (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}

INCLUDE cortex_m_sections.ld
