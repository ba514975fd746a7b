/*
 * Tells whether a day lies outside the tariff years, and prints the note naming the tables' data
 * date.
 */
#include "report/tariff_date_note.h"

#include "tariff/data_dates.h"

namespace tarivo {

bool isOutsideTariffYears(Date day) {
  return day.year() < 1999 || day.year() > 2000;
}

void printTariffDateNote(std::FILE* out) {
  const long date = newestDataDate();
  std::fprintf(out, "＊料金は%ld年%ld月%ld日の料金表によるもので、今の料金ではありません。\n",
               date / 10000, date / 100 % 100, date % 100);
}

}  // namespace tarivo
