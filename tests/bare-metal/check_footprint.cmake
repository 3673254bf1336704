# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Fails unless PROGRAM refers to no heap, stdio or unwinder function, and
# its code (text) is at most LIMIT bytes more than BASELINE's; says what it
# measured either way.
#
#   cmake -DNM=<nm> -DSIZE=<size> -DPROGRAM=<elf> -DBASELINE=<elf> -DLIMIT=<bytes>
#         -P check_footprint.cmake

execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
set(forbidden "malloc|calloc|realloc|free|_sbrk|_?printf|_?fprintf|_?snprintf|fwrite|fputs|puts"
  "|putchar|fputc|fflush|fopen|fclose|_impure_ptr|__aeabi_unwind_cpp_pr[0-9]|_Unwind_[A-Za-z_]+"
  "|__gxx_personality_v0|__cxa_[a-z_]+")
string(JOIN "" forbidden ${forbidden})
string(REGEX MATCHALL "[ \t](${forbidden})\n" found "${symbols}")
if(found)
  message(FATAL_ERROR "${PROGRAM} refers to ${found}")
endif()

function(text_bytes elf result)
  execute_process(COMMAND ${SIZE} ${elf} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\n *([0-9]+)" line "${table}")
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
text_bytes(${PROGRAM} program)
text_bytes(${BASELINE} baseline)
math(EXPR more "${program} - ${baseline}")
message(STATUS "${PROGRAM}: ${program} bytes of code, ${more} more than ${BASELINE} (${baseline});"
  " no heap, stdio or unwinder")
if(more GREATER LIMIT)
  message(FATAL_ERROR "${more} bytes of code more than the trivial program: more than ${LIMIT}")
endif()
