# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM under EMULATOR (a list, separated by semicolons) and fails
# unless it exits 0 and writes to standard output exactly the bytes of
# EXPECTED, a file. What it wrote to standard error is shown either way.

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
  TIMEOUT 60)
file(READ ${EXPECTED} expected)
if(errors)
  message("${errors}")
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} wrote\n${output}\ninstead of\n${expected}")
endif()
