/*
 * Reprices an entry's call at another length, keeping its calling and called ends, and returns the
 * yen in the entry's row and band.
 */
#include "tariff/length_charge.h"

#include "tariff/line_rows.h"

namespace tarivo {

std::optional<std::int32_t> EntryLengthCharges::at(CallDuration duration) const {
  const Call& asked = question_->call;
  const ChargeResult result = pricer_.of(Call{duration, asked.calling, asked.called});
  if (result.status != ChargeStatus::Charged || result.tableFormat != entry_->tableFormat) {
    return std::nullopt;
  }
  for (const LineRow& row : rowsForLine(result, question_->line)) {
    // A row matches on both kind and group; when no row matches, the result is nothing.
    if (row.kind == entry_->row.kind && row.group == entry_->row.group) {
      return row.yen[index(entry_->band())];
    }
  }
  return std::nullopt;
}

}  // namespace tarivo
