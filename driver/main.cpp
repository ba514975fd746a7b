// The program's entry: runs the dialogue and the report on the standard streams.

#include <cstdio>

#include "driver/program.h"

int main() {
  return tarivo::runProgram({stdin, stdout, stderr});
}
