# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Fails unless PROGRAM refers to no heap, stdio, memcpy, memset or unwinder
# function, and its code (text) is at most LIMIT bytes more than
# BASELINE's, and, where DATA_LIMIT is given, its data and bss at most
# DATA_LIMIT bytes more; says
# what it measured either way, and what ALSO, a program to compare it with
# (a hand-written one, say), measures beside it.
#
#   cmake -DNM=<nm> -DSIZE=<size> -DPROGRAM=<elf> -DBASELINE=<elf> -DLIMIT=<bytes>
#         [-DDATA_LIMIT=<bytes>] [-DALSO=<elf>] -P check_footprint.cmake

function(check_symbols elf)
  execute_process(COMMAND ${NM} ${elf} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  set(forbidden "malloc|calloc|realloc|free|_sbrk|memcpy|memset|memmove|_?printf|_?fprintf"
    "|_?snprintf|fwrite|fputs|puts|putchar|fputc|fflush|fopen|fclose|_impure_ptr"
    "|__aeabi_unwind_cpp_pr[0-9]|_Unwind_[A-Za-z_]+"
    "|__gxx_personality_v0|__cxa_[a-z_]+")
  string(JOIN "" forbidden ${forbidden})
  string(REGEX MATCHALL "[ \t](${forbidden})\n" found "${symbols}")
  if(found)
    message(FATAL_ERROR "${elf} refers to ${found}")
  endif()
endfunction()

# The text, and the data and bss together, of an ELF file, as size says.
function(measure elf text_out data_out)
  execute_process(COMMAND ${SIZE} ${elf} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\n *([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)" line "${table}")
  set(${text_out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  math(EXPR data "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
  set(${data_out} ${data} PARENT_SCOPE)
endfunction()

check_symbols(${PROGRAM})
measure(${PROGRAM} text data)
measure(${BASELINE} base_text base_data)
math(EXPR more "${text} - ${base_text}")
math(EXPR more_data "${data} - ${base_data}")
message(STATUS "${PROGRAM}: ${text} bytes of code, ${more} more than ${BASELINE} (${base_text});"
  " ${more_data} more of data and bss; no heap, stdio, memcpy, memset or unwinder")
if(ALSO)
  check_symbols(${ALSO})
  measure(${ALSO} also_text also_data)
  math(EXPR also_more "${also_text} - ${base_text}")
  math(EXPR also_more_data "${also_data} - ${base_data}")
  message(STATUS "${ALSO}: ${also_more} bytes of code and ${also_more_data} of data and bss"
    " more than ${BASELINE}")
endif()
if(more GREATER LIMIT)
  message(FATAL_ERROR "${more} bytes of code more than the trivial program: more than ${LIMIT}")
endif()
if(DEFINED DATA_LIMIT AND more_data GREATER DATA_LIMIT)
  message(FATAL_ERROR "${more_data} bytes of data and bss more than the trivial program:"
    " more than ${DATA_LIMIT}")
endif()
