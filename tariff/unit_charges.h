// The per-band calculator that most tariffs share: a call pays every started charging unit
// of each time band at that band's price. A call that ends exactly on a unit boundary pays
// no further unit, and a call of length 0 pays nothing.
#pragma once

#include "tariff/types.h"

namespace tarivo {

// Fills `destination` with ceil(T / unit) x price in each band, T being the whole seconds
// plus half a second when the flag is set. The unit times are compared as the stored
// single-precision values. The price record's selector is not read.
void computeUnitCharges(CallDuration duration, ChargeRow& destination, const UnitTimeRow& unitTimes,
                        const PriceRecord& price);

}  // namespace tarivo
