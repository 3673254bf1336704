# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M3 (ARMv7-M, no FPU); tests on the MPS2 AN385
# board. See arm-none-eabi-cortex-m.cmake.

set(BOUNDEDSTACK_CORTEX_M_FLAGS "-mcpu=cortex-m3")
set(BOUNDEDSTACK_TEST_BOARD mps2-an385)
set(BOUNDEDSTACK_TEST_MEMORY mps2_an385.ld)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi-cortex-m.cmake)
