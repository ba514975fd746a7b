// Reads arbitrary bytes as WHEN, the moment of a call. Every reading must give a moment or
// one of the faults, each with its phrase. A moment must hold together (its minute within the
// day, its kind of day that of its date or of its day of the week, its date a supported
// one), read back as the same moment from its canonical form, and have a heading that fits
// its text. The present must matter to "now" alone: the same bytes read at the ends of the
// clock's range give the same answer, or refuse the present as out of range, and only "now"
// is taken for the present.
//
// clang compiles the program's texts as UTF-8 (it has no Shift-JIS execution character
// set), so this build writes its moments in UTF-8; the reader takes both encodings in every
// build.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "calendar/moment_reader.h"
#include "calendar/moment_text.h"
#include "calendar/national_holidays.h"

static_assert(sizeof("円") == 4, "the fuzz build compiles the program's texts as UTF-8");

namespace {

using tarivo::Moment;
using tarivo::MomentFault;
using tarivo::MomentReading;
using tarivo::UnixTime;

[[noreturn]] void wrong(const char* what) {
  std::fprintf(stderr, "the moment reader went wrong: %s\n", what);
  std::abort();
}

bool isFault(MomentFault fault) {
  switch (fault) {
    case MomentFault::Empty:
    case MomentFault::Unreadable:
    case MomentFault::NoSuchDate:
    case MomentFault::OutOfRange:
    case MomentFault::NoSuchTime:
    case MomentFault::MissingDay:
    case MomentFault::MissingTime:
    case MomentFault::MissingYear:
    case MomentFault::NotInEra:
    case MomentFault::WrongWeekday:
      return true;
  }
  return false;
}

void checkWhole(const Moment& moment) {
  if (moment.minuteOfDay() < 0 || moment.minuteOfDay() >= tarivo::MinutesPerDay) {
    wrong("a minute outside the day");
  }
  switch (moment.named()) {
    case Moment::Day::Date:
      if (!moment.date() || !tarivo::isSupportedDate(*moment.date()) ||
          moment.weekday() != moment.date()->weekday() ||
          moment.dayKind() != tarivo::dayKindOf(*moment.date())) {
        wrong("a date that does not hold together");
      }
      break;
    case Moment::Day::Weekday:
      if (moment.date() || !moment.weekday() || moment.isNationalHoliday() ||
          moment.dayKind() != tarivo::dayKindOf(*moment.weekday())) {
        wrong("a day of the week that does not hold together");
      }
      break;
    case Moment::Day::Kind:
      if (moment.date() || moment.weekday() || moment.isNationalHoliday()) {
        wrong("a kind of day with a date or a day of the week");
      }
      break;
  }
}

bool sameReading(const MomentReading& one, const MomentReading& other) {
  return one.moment == other.moment && (one.moment || one.fault == other.fault);
}

bool mentionsNow(std::string_view text) {
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    if ((text[at] | 0x20) == 'n' && (text[at + 1] | 0x20) == 'o' && (text[at + 2] | 0x20) == 'w') {
      return true;
    }
  }
  return false;
}

// 1999-12-23T03:00:00Z, 12:00 in Japan.
constexpr UnixTime Present{945918000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MomentReading reading = tarivo::readMoment(text, Present);
  if (reading.present && (!reading.moment || !mentionsNow(text))) {
    wrong("the present given for something else than now");
  }
  if (!reading.moment) {
    if (!isFault(reading.fault)) {
      wrong("a fault outside the enumeration");
    }
    const char* phrase = tarivo::describeMomentFault(reading.fault);
    if (phrase == nullptr || phrase[0] == '\0') {
      wrong("a fault without its phrase");
    }
  } else {
    const Moment& moment = *reading.moment;
    checkWhole(moment);
    const tarivo::MomentText canonical = tarivo::canonicalText(moment);
    const MomentReading again = tarivo::readMoment(canonical.view(), Present);
    if (again.moment != moment) {
      wrong("the canonical form does not read back as the same moment");
    }
    const tarivo::MomentText heading = tarivo::headingText(moment);
    if (heading.view().empty() || std::strlen(heading.c_str()) != heading.view().size() ||
        heading.view().size() > 40) {
      wrong("a heading that does not fit its text");
    }
  }

  for (const std::int64_t end :
       {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    const MomentReading atEnd = tarivo::readMoment(text, UnixTime{end});
    const bool presentRefused = !atEnd.moment && atEnd.fault == MomentFault::OutOfRange;
    if (!sameReading(reading, atEnd) && !(presentRefused && mentionsNow(text))) {
      wrong("the present changed a reading of something else than now");
    }
  }
  return 0;
}
