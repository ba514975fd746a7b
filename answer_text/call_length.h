// Reads the length of a call given as text, as a person writes it on a command line or in a
// file: seconds (75, 10.2, 90秒), minutes and seconds (1:15, 1分15秒, 2分), or hours, minutes
// and seconds (0:01:15, 1時間2分3秒, 1時間2分, 1時間), in full-width digits or half-width ones
// (text/fold.h), with blanks around it. The whole text must be a length. It is rounded up to
// the half second exactly as the dialogue rounds the same number of seconds answered to its
// question.
#pragma once

#include <cstdio>
#include <string_view>

#include "tariff/types.h"

namespace tarivo {

enum class LengthFault {
  None,         // it was read
  NotALength,   // the text is not a length
  NotPositive,  // the length is not greater than 0
};

struct LengthReading {
  CallDuration duration{};  // with LengthFault::None; a length above MaximumCallSeconds is
                            // given as it is, for the final check to reject
  LengthFault fault = LengthFault::None;
};

LengthReading readCallLength(std::string_view text);

// Writes, in the program's text encoding and without a line end, what is wrong with the
// text, for example: 通話時間として読めません: '75x' (...)
void printLengthFault(std::FILE* out, LengthFault fault, std::string_view text);

}  // namespace tarivo
