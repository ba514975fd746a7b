// A moment written out, in two forms, in the program's encoding and without the heap.
//
// The canonical form, which the CSV table's moment column holds and which reads back as the
// same moment:
//   1999-12-23T21:30      a date and a time (1999-12-23T21:30:05 with seconds)
//   休日 21:30, 平日 21:30  a kind of day
//   土 21:30               a day of the week, by its initial
// The hour always has two digits here: 09:05.
//
// The heading form, which a heading shows to a reader:
//   1999年12月23日(木・祝) 21:30   a date, its day of the week and 祝 on a national holiday
//   休日 21:30, 平日 21:30          a kind of day
//   土曜日 21:30                   a day of the week
// The hour has no leading zero here, as in the report's bands (9:05).
// Seconds, when given, follow the minutes in both forms.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/moment.h"

namespace tarivo {

class MomentText {
 public:
  std::string_view view() const { return {bytes_.data(), size_}; }
  const char* c_str() const { return bytes_.data(); }

  // Adds text; what would not fit is left out (no moment's text comes near the capacity).
  void append(std::string_view text);
  // Adds the number, 0..9999, with at least `digits` digits, zeros in front.
  void appendNumber(int number, int digits);

 private:
  static constexpr std::size_t Capacity = 48;
  std::array<char, Capacity> bytes_{};  // ends with a zero byte
  std::size_t size_ = 0;
};

MomentText canonicalText(const Moment& moment);
MomentText headingText(const Moment& moment);

// The kind of day as the texts above write it: 平日 or 休日.
const char* dayKindName(DayKind kind);

}  // namespace tarivo
