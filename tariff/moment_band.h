// The band in which a plan's table prices a call made at a moment: the column of the
// table's format that covers the minute the call starts, on a day of that moment's kind. A
// call is priced whole in that band, as the report prices a call in one band; this also says
// whether the call runs on past the end of that column (into another column of the same
// table), so that a reader can be told the charge is that of the starting band.
#pragma once

#include "calendar/moment.h"
#include "tariff/time_bands.h"
#include "tariff/types.h"

namespace tarivo {

struct MomentBand {
  TimeBand band;      // the band of the column that covers the start
  bool runsPastBand;  // the call ends after that column has given way to another
};

// The band of the format at the start of the call, and whether the call, from the start
// (its seconds included) for its whole length, runs past the end of that band. The days
// after the start are of the kinds their dates or days of the week give; after a moment
// named only by a kind of day (平日 21:30) they may be of either kind, and the band is taken
// to end where either kind would end it.
MomentBand momentBand(TableFormat format, const Moment& start, CallDuration duration);

}  // namespace tarivo
