// Reads the answers to the dialogue's questions given as names: a prefecture, a region or a
// kind of line called, as a person writes them on a command line or in a file. Japanese names
// are taken in UTF-8 and in Shift-JIS alike; romanized ones in any case. A name that cannot
// be read gives a fault that says why and offers the closest names, and that the caller
// prints within a message of its own (a command-line refusal, an error in a file's line).
// Nothing here allocates or writes unless asked to print.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {

enum class NameKind { Prefecture, Region, Line };

// Why a name could not be read.
struct NameFault {
  enum class Cause {
    None,              // it was read
    Empty,             // nothing was given
    Unknown,           // no name of its kind reads so
    Number,            // a prefecture given by a number, which is refused: the program's own
                       // list and the national prefecture codes number them differently
    NumberOutOfRange,  // a region or a kind of line given by a number outside the menu's
  };
  Cause cause = Cause::None;
  NameKind kind = NameKind::Prefecture;
  // The number given, with Cause::Number and Cause::NumberOutOfRange (beyond 999999999 it is
  // held as 999999999).
  int number = 0;
  // With Cause::Unknown: the closest names (in the script they were given in), as the
  // program writes them, fewest changes away, in the table's order.
  int suggestionCount = 0;
  std::array<const char*, 3> suggestions{};
};

template <typename Value>
struct NameReading {
  Value value{};    // with NameFault::Cause::None
  NameFault fault;  // why there is no value

  bool read() const { return fault.cause == NameFault::Cause::None; }
};

// A prefecture: as the prefecture list writes it (東京都), without 都, 府 or 県 (東京, and 京都
// for 京都府), or romanized (tokyo). Never a number.
// Without `suggest`, a name that cannot be read gets no closest names (which cost far more
// than the reading: a log's faulty records past those listed are only counted).
NameReading<Prefecture> readPrefecture(std::string_view text, bool suggest = true);

// A region: as the menu names it (関東・甲信地域, 中国地方), by a shorter name (関東, 中国),
// romanized (kanto, chugoku), or by its number in the menu, 1 to 11.
NameReading<Region> readRegion(std::string_view text, bool suggest = true);

// A kind of line called: 一般加入電話, 固定電話 or 固定, fixed; 携帯電話 or 携帯, mobile; PHS;
// or its number in the question, 1 to 3.
NameReading<DestinationKind> readLine(std::string_view text, bool suggest = true);

// The changes that turn one name into the other, both in the encoding of the program's texts:
// each insertion, deletion or substitution of a character counts two, a character put for
// its variant (大坂 for 大阪) one; ASCII letters in either case are the same. Nothing where
// either has more than 32 characters.
std::optional<int> nameChanges(std::string_view a, std::string_view b);

// Writes, in the program's text encoding and without a line end, what is wrong with the
// text, for example: 都道府県名が分かりません: '大坂' (大阪府?)
void printNameFault(std::FILE* out, const NameFault& fault, std::string_view text);

}  // namespace tarivo
