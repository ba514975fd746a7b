// Every name by which an answer can be given as text, in one place: the 47 prefectures, the
// 11 regions of the menu and the 3 kinds of line called, each by its Japanese names, their
// kana readings and its romanized names; the company groups by the words people use for
// them (the radio systems' forms are the registry's: tariff/registry.h). The command line, its
// completion, the dialogue at a terminal, --current and the readers of logs all read names through
// these tables (see answer_text/names.h, answer_text/plan_names.h); hiragana in a reading
// reads katakana as well (text/fold.h).
#pragma once

#include <array>
#include <optional>
#include <span>

#include "encodings/spelling.h"
#include "geography/geography.h"
#include "tariff/types.h"

namespace tarivo {

struct PrefectureNames {
  Prefecture prefecture;
  Spelling name;       // as the prefecture list writes it: 東京都
  Spelling shortName;  // without 都, 府 or 県: 東京, 京都 (北海道 keeps its whole name)
  Spelling reading;    // in hiragana, without 都, 府 or 県: とうきょう
  const char* romanized;  // Hepburn without macrons, in lower case: tokyo
  int code;               // the national prefecture code (13 for 東京都), which is not the
                          // number of the program's own list (14 for 東京都)
};

struct RegionNames {
  Region region;
  // The menu's name first, then shorter ones and the common names of the area it covers
  // (近畿 for 関西, 東海 for 中部).
  std::array<Spelling, 5> names;         // the slots left over are empty
  std::array<Spelling, 3> readings;      // in hiragana
  std::array<const char*, 3> romanized;  // in Hepburn without macrons, in lower case
};

struct LineNames {
  DestinationKind line;
  std::array<Spelling, 3> names;         // as the question names the kind first, then shorter ones
  std::array<Spelling, 3> readings;      // in hiragana
  std::array<const char*, 3> romanized;  // in English, in lower case
};

// The words for the companies of one or two company groups (ジェイフォン is both
// J-フォン groups), besides the groups' names as the report prints them.
struct GroupWords {
  std::array<std::optional<CompanyGroup>, 2> groups;
  std::array<Spelling, 4> words;  // the slots left over are empty
};

// In the order of the prefecture list, of the region menu and of the question.
std::span<const PrefectureNames> prefectureNameTable();
std::span<const RegionNames> regionNameTable();
std::span<const LineNames> lineNameTable();
std::span<const GroupWords> groupWordTable();

}  // namespace tarivo
