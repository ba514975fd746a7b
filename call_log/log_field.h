// What a log's fields and lines may hold, stated once: the bytes of a field that a column may
// hold (the CSV reader keeps that many of each field it is asked for, a fault keeps that many
// of the value at fault, and the message about a longer field names the figure), the
// separator of its fields, and the bytes of a line.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarivo {

constexpr std::size_t MaximumLogFieldBytes = 256;

// The character that separates a log's fields: a comma, or a tab (as in a spreadsheet's
// "Unicode text"); found from its header.
enum class LogSeparator : char { Comma = ',', Tab = '\t' };

// The most bytes one line of a log may have: a longer one ends the reading at once (a log
// with no line end, such as /dev/zero, would never end).
constexpr std::uint64_t MaximumLogLineBytes = std::uint64_t{1024} * 1024;

}  // namespace tarivo
