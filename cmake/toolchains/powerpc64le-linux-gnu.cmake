# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# 64-bit POWER, little-endian, cross-compiled with clang and Debian's cross
# libraries (libc6-dev-ppc64el-cross, libstdc++-12-dev-ppc64el-cross,
# binutils-powerpc64le-linux-gnu; GoogleTest from libgtest-dev:ppc64el), and
# run under qemu-user. POWER8 and its VSX vectors are the baseline of
# Debian's ppc64el, so search's vector path is always built.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET powerpc64le-linux-gnu)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET powerpc64le-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
