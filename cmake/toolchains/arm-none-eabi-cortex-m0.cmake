# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M0 (ARMv6-M: Thumb with few Thumb-2
# instructions, no divide, no FPU); tests on the BBC micro:bit (an
# nRF51822, 16 KiB of RAM). See arm-none-eabi-cortex-m.cmake.

set(BOUNDEDSTACK_CORTEX_M_FLAGS "-mcpu=cortex-m0")
set(BOUNDEDSTACK_TEST_BOARD microbit)
set(BOUNDEDSTACK_TEST_MEMORY microbit.ld)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi-cortex-m.cmake)
