#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Installs what a fresh machine lacks. GoogleTest for the 32-bit x86, ARM,
# POWER and s390x builds comes from Debian's other architectures, and for
# riscv64, which Debian lacks, from its source (googletest); the cross
# builds use clang with Debian's cross libraries, and run under qemu-user;
# the bare-metal one uses Arm's GNU toolchain and newlib, and runs under
# qemu-system-arm; Windows builds use mingw-w64, and run under wine64. Meson,
# the Debian packaging tools and Arduino's AVR core with simavr check the
# other ways users build the library.
set -euo pipefail

for arch in i386 arm64 armhf ppc64el s390x; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    dpkg --add-architecture "$arch"
  fi
done
packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev valgrind clang
  libclang-rt-14-dev clang-format clang-tidy cppcheck gcovr pkg-config
  abigail-tools reuse qemu-user
  meson debhelper lintian blhc
  g++-multilib libgtest-dev:i386
  libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross binutils-aarch64-linux-gnu
  libgtest-dev:arm64
  libc6-dev-armhf-cross libstdc++-12-dev-armhf-cross binutils-arm-linux-gnueabihf
  libgtest-dev:armhf
  libc6-dev-ppc64el-cross libstdc++-12-dev-ppc64el-cross binutils-powerpc64le-linux-gnu
  libgtest-dev:ppc64el
  libc6-dev-s390x-cross libstdc++-12-dev-s390x-cross binutils-s390x-linux-gnu
  libgtest-dev:s390x
  libc6-dev-riscv64-cross libstdc++-12-dev-riscv64-cross binutils-riscv64-linux-gnu
  googletest libboost-dev)
# Without their recommendations, which for wine64 and qemu-system-arm are a
# desktop's worth.
bare_packages=(gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib
  qemu-system-arm g++-mingw-w64-x86-64-posix wine64
  arduino-builder arduino-core-avr simavr)

# The packages of a list that are not installed.
missing() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
      grep -q 'install ok installed'; then
      echo "$package"
    fi
  done
}
mapfile -t missing < <(missing "${packages[@]}")
mapfile -t missing_bare < <(missing "${bare_packages[@]}")
if ((${#missing[@]} + ${#missing_bare[@]} > 0)); then
  apt-get update -qq
fi
if ((${#missing[@]} > 0)); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if ((${#missing_bare[@]} > 0)); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing_bare[@]}" >/dev/null
fi
echo "all present: ${packages[*]} ${bare_packages[*]}"
