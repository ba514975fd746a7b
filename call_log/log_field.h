// The bytes of a field that a log's column may hold, stated once: the CSV reader keeps that
// many of each field it is asked for (CsvRecord::FieldCapacity), a fault keeps that many of
// the value at fault, and the message about a longer field names the figure.
#pragma once

#include <cstddef>

namespace tarivo {

constexpr std::size_t MaximumLogFieldBytes = 256;

}  // namespace tarivo
