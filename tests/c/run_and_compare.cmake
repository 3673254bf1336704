# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM (through EMULATOR, a list, where there is one) and fails
# unless it exits 0 having written EXPECTED's bytes to standard output; a
# "\r" before each "\n", which a Windows program's text-mode output adds,
# is not counted. REFUSALS, the library's BOUNDEDSTACK_REFUSALS, says what
# the refusal messages in EXPECTED become: with `hook`, the lines the test
# program's hook writes (refusal_hook.c); with `none`, nothing.
#
#   cmake -DPROGRAM=<program> -DEMULATOR=<emulator> -DEXPECTED=<file>
#         [-DREFUSALS=stdout|hook|none] -P run_and_compare.cmake

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE written ERROR_VARIABLE errors)
string(REPLACE "\r\n" "\n" written "${written}")
file(READ ${EXPECTED} expected)
if(REFUSALS STREQUAL "hook")
  string(REPLACE "Stack is full\n" "hook: full\n" expected "${expected}")
  string(REPLACE "Stack is empty\n" "hook: empty\n" expected "${expected}")
elseif(REFUSALS STREQUAL "none")
  string(REPLACE "Stack is full\n" "" expected "${expected}")
  string(REPLACE "Stack is empty\n" "" expected "${expected}")
endif()
if(NOT status EQUAL 0 OR NOT written STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} exited ${status}, and wrote:\n${written}\n"
    "standard error:\n${errors}\nexpected, and status 0:\n${expected}")
endif()
