// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The demonstration on a board: a stack with room for 8 values, 7 and 8
// pushed, the top and the result of a search for 7 printed, a pop, 9
// pushed, and the stack printed. It writes these three lines to the serial
// port, at 9600 baud, once:
//
//   8
//   7
//   7 9
//
// (the last one ending with a space). The library writes to standard
// output, which avr-libc leaves unset: here it goes to the serial port.

#include <BoundedStack.h>
#include <stdio.h>

namespace {

int writeToSerial(char byte, FILE* /*stream*/) {
  Serial.write(byte);
  return 0;
}

FILE serialOutput;

}  // namespace

void setup() {
  Serial.begin(9600);
  fdev_setup_stream(&serialOutput, writeToSerial, nullptr, _FDEV_SETUP_WRITE);
  stdout = &serialOutput;

  boundedstack::Stack* stack = boundedstack::createStack(8);
  if (stack == nullptr) {
    fputs("cannot allocate the stack\n", stdout);
    return;
  }
  push(stack, 7);
  push(stack, 8);
  printf("%ld\n", static_cast<long>(peek(stack)));
  printf("%ld\n", static_cast<long>(search(stack, 7)));
  pop(stack);
  push(stack, 9);
  printStack(stack);
  deleteStack(stack);
  Serial.flush();
}

void loop() {}
