# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# 64-bit RISC-V, as Debian's riscv64 builds it (RV64GC: no vector unit),
# cross-compiled with clang and Debian's cross libraries
# (libc6-dev-riscv64-cross, libstdc++-12-dev-riscv64-cross,
# binutils-riscv64-linux-gnu), and run under qemu-user. Debian has no
# GoogleTest for riscv64, so the tests build it from the source that
# Debian's googletest package installs. search compares with std::find.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET riscv64-linux-gnu)
# For GoogleTest's project, which enables C as well.
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET riscv64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
