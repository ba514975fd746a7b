// The header that the report prints above a charge table of each format: the headings of
// its columns, laid out over the columns of amounts on one or two lines. Which time band
// each column shows is the tariff library's (tariff/time_bands.h).
#pragma once

#include "tariff/time_bands.h"

namespace tarivo {

// The header as printed, its lines ended by line ends.
const char* tableHeader(TableFormat format);

}  // namespace tarivo
