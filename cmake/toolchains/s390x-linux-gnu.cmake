# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# 64-bit IBM Z, big-endian, cross-compiled with clang and Debian's cross
# libraries (libc6-dev-s390x-cross, libstdc++-12-dev-s390x-cross,
# binutils-s390x-linux-gnu; GoogleTest from libgtest-dev:s390x), and run
# under qemu-user. z13 is the first with the vector facility: built for it,
# search takes its vector path here too, and proves it on a big-endian
# machine. Older machines take the std::find path.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET s390x-linux-gnu)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET s390x-linux-gnu)
set(CMAKE_CXX_FLAGS_INIT -march=z13)
set(CMAKE_C_FLAGS_INIT -march=z13)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
