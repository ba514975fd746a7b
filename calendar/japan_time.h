// The present moment in Japan. Japan keeps UTC+9 all year, so the Unix clock's seconds are
// turned into Japan's date and time by arithmetic alone, whatever the machine's time zone.
#pragma once

#include <cstdint>
#include <optional>

#include "calendar/moment.h"

namespace tarivo {

// Seconds since 1970-01-01T00:00:00Z, leap seconds not counted, as time() gives them.
struct UnixTime {
  std::int64_t seconds = 0;
};

// The machine's clock; the calendar's only reading of it.
UnixTime currentUnixTime();

// Japan's date and time at that instant, to the minute (the seconds are left out); none
// when that date is outside FirstSupportedDate..LastSupportedDate.
std::optional<Moment> japanMomentAt(UnixTime time);

}  // namespace tarivo
