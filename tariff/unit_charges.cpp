/*
 * Prices a call for each time band by counting the charging units its length starts and
 * multiplying that count by the band's yen price.
 */
#include "tariff/unit_charges.h"

#include <cstdint>

namespace tarivo {

void computeUnitCharges(CallDuration duration, ChargeRow& destination, const UnitTimeRow& unitTimes,
                        const PriceRecord& price) {
  const double length = duration.whole + 0.5 * duration.half;
  for (int band = 0; band < TimeBandCount; ++band) {
    const double unit = static_cast<double>(unitTimes[band]);
    auto units = static_cast<std::int32_t>(length / unit);
    // The cast truncates, so a product short of the length means a unit was started but not
    // counted. For example, 61 s against 60 s units gives 1×60−61 < 0, so 2 units, while exactly
    // 120 s stays at 2.
    if (units * unit - length < 0) {
      ++units;
    }
    destination[band] = units * std::int32_t{price.yen[band]};
  }
}

}  // namespace tarivo
