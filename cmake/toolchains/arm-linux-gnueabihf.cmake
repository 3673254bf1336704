# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# 32-bit ARM with hardware floating point, as Debian's armhf builds it
# (ARMv7-A, VFPv3-D16, no NEON), cross-compiled with clang and Debian's
# cross libraries (libc6-dev-armhf-cross, libstdc++-12-dev-armhf-cross,
# binutils-arm-linux-gnueabihf; GoogleTest from libgtest-dev:armhf), and run
# under qemu-user. Without NEON, search compares with std::find; the
# armhf-neon preset builds for NEON (arm-linux-gnueabihf-neon.cmake).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
