# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# A bare-metal Arm Cortex-M3, with Arm's GNU toolchain and newlib
# (gcc-arm-none-eabi, libnewlib-arm-none-eabi, libstdc++-arm-none-eabi-newlib).
# The library is all that builds for it as it is; the tests, which bring a
# start-up file and a linker script of their own (tests/bare-metal), run on
# the MPS2 AN385 board under qemu-system-arm (qemu-system-arm), with
# semihosting for their output and exit status.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_FLAGS_INIT "-mcpu=cortex-m3 -mthumb")
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m3 -mthumb")
# Without a start-up file and a linker script no program links, so CMake's
# own checks build libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M mps2-an385 -nographic
  -monitor none -semihosting-config enable=on,target=native -kernel)
