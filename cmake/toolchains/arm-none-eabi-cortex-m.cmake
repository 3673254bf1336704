# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# What the bare-metal Cortex-M toolchain files share; each of them
# (arm-none-eabi-cortex-m0.cmake, -m3, -m4f, -m33) sets, before it
# includes this one:
#   BOUNDEDSTACK_CORTEX_M_FLAGS  the core's options (-mcpu, float ABI)
#   BOUNDEDSTACK_TEST_BOARD      qemu-system-arm's machine with that core
#   BOUNDEDSTACK_TEST_MEMORY     the tests' linker script for its memory
# Arm's GNU toolchain and newlib (gcc-arm-none-eabi, libnewlib-arm-none-eabi,
# libstdc++-arm-none-eabi-newlib). The library is all that builds for the
# core as it is; the tests, which bring a start-up file and a linker script
# of their own (tests/bare-metal), run on the board under qemu-system-arm,
# with semihosting for their output and exit status.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_FLAGS_INIT "${BOUNDEDSTACK_CORTEX_M_FLAGS} -mthumb")
set(CMAKE_C_FLAGS_INIT "${BOUNDEDSTACK_CORTEX_M_FLAGS} -mthumb")
# Without a start-up file and a linker script no program links, so CMake's
# own checks build libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M ${BOUNDEDSTACK_TEST_BOARD} -nographic
  -monitor none -semihosting-config enable=on,target=native -kernel)
