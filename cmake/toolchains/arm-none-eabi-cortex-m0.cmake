# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M0 (ARMv6-M: no LDREX and STREX, so the shared
# stack masks interrupts for its few instructions), with Arm's GNU
# toolchain and newlib, as for the Cortex-M3. qemu-system-arm has it on the
# BBC micro:bit board (256 KiB of flash at 0, 16 KiB of RAM at 0x20000000),
# where CI runs the shared stack's interrupt test.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_FLAGS_INIT "-mcpu=cortex-m0 -mthumb")
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m0 -mthumb")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M microbit -nographic
  -monitor none -semihosting-config enable=on,target=native -kernel)
