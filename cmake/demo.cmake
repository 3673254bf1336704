# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# stack-demo, the demonstration.

add_executable(boundedstack-demo demo/main.cpp)
set_target_properties(boundedstack-demo PROPERTIES OUTPUT_NAME stack-demo)
target_compile_features(boundedstack-demo PRIVATE cxx_std_17)
target_link_libraries(boundedstack-demo PRIVATE boundedstack::boundedstack)

# The demonstration needs only the C library. Debian's GCC links with
# --as-needed by default and clang does not: without it, clang's build would
# record the C++ runtime as needed too.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:--as-needed" BOUNDEDSTACK_LINKER_AS_NEEDED)
if(BOUNDEDSTACK_LINKER_AS_NEEDED)
  target_link_options(boundedstack-demo PRIVATE LINKER:--as-needed)
endif()
