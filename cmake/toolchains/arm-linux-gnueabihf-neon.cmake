# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Debian's armhf (arm-linux-gnueabihf.cmake) built for a processor with
# NEON, as most ARMv7-A application processors have: search compares in
# its 16-byte registers. glibc's malloc on armhf returns 8-byte aligned
# blocks, so the scans start off a 16-byte boundary there.

include(${CMAKE_CURRENT_LIST_DIR}/arm-linux-gnueabihf.cmake)
set(CMAKE_CXX_FLAGS_INIT -mfpu=neon)
set(CMAKE_C_FLAGS_INIT -mfpu=neon)
