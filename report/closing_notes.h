// The fixed notes that end every report: how to read the figures and on what terms.
#pragma once

#include <cstdio>

namespace tarivo {

void printClosingNotes(std::FILE* out);

}  // namespace tarivo
