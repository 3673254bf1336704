# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M4 with its single-precision FPU, hard float
# (ARMv7E-M, FPv4-SP): every unit and newlib's hard-float build pass
# floating-point values in FPU registers, so the start-up must turn the FPU
# on before anything runs (tests/bare-metal/cortex_m_startup.c does). Tests
# on the MPS2 AN386 board. See arm-none-eabi-cortex-m.cmake.

set(BOUNDEDSTACK_CORTEX_M_FLAGS "-mcpu=cortex-m4 -mfpu=fpv4-sp-d16 -mfloat-abi=hard")
set(BOUNDEDSTACK_TEST_BOARD mps2-an386)
set(BOUNDEDSTACK_TEST_MEMORY mps2_an385.ld)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi-cortex-m.cmake)
