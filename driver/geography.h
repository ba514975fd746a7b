// The geography of the dialogue: the eleven regions of the region menu, each with the
// prefecture whose companies the report compares, and the names of the 47 prefectures in
// the program's own fixed order. Lookups do no range check.
#pragma once

#include "tariff/types.h"

namespace tarivo {

// Region index 0..10; the menu shows it as 1..11.
using Region = int;
constexpr int RegionCount = 11;

const char* regionName(Region region);
// The text that follows the region's name in the menu, naming the prefectures it covers.
const char* regionMembers(Region region);
Prefecture representativePrefecture(Region region);
const char* prefectureName(Prefecture prefecture);

}  // namespace tarivo
