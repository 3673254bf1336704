# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M33 (ARMv8-M Mainline), without its FPU, in the
# secure state it starts in; tests on the MPS2 AN505 board. See
# arm-none-eabi-cortex-m.cmake.

set(BOUNDEDSTACK_CORTEX_M_FLAGS "-mcpu=cortex-m33+nofp")
set(BOUNDEDSTACK_TEST_BOARD mps2-an505)
set(BOUNDEDSTACK_TEST_MEMORY mps2_an505.ld)
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi-cortex-m.cmake)
