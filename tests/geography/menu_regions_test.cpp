#include "geography/menu_regions.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace tarivo {
namespace {

// The prefectures a menu entry names: the words between its parentheses, or, for an entry
// named after a prefecture alone, that name.
std::set<std::string> namedInMenuEntry(Region region) {
  std::string members = regionMembers(region);
  if (members.empty()) {
    return {regionName(region)};
  }
  for (char& c : members) {
    if (c == '(' || c == ')') {
      c = ' ';
    }
  }
  std::set<std::string> words;
  std::istringstream stream(members);
  for (std::string word; stream >> word;) {
    words.insert(word);
  }
  return words;
}

// The prefecture's name as the menu writes it: without 都, 府 or 県, except where the menu
// entry is the prefecture itself.
std::string menuWordFor(Prefecture prefecture) {
  std::string name = prefectureName(prefecture);
  for (const char* suffix : {"都", "府", "県"}) {
    if (name.ends_with(suffix)) {
      return name.substr(0, name.size() - std::string(suffix).size());
    }
  }
  return name;
}

TEST(MenuRegionOf, IsTheRegionWhoseMenuEntryListsThePrefecture) {
  for (const Prefecture prefecture : allPrefectures()) {
    SCOPED_TRACE(index(prefecture));
    int listing = 0;
    for (const Region region : allRegions()) {
      const std::set<std::string> named = namedInMenuEntry(region);
      if (named.contains(menuWordFor(prefecture)) || named.contains(prefectureName(prefecture))) {
        ++listing;
        EXPECT_EQ(menuRegionOf(prefecture), region);
      }
    }
    EXPECT_EQ(listing, 1);
  }
  EXPECT_EQ(menuRegionOf(Prefecture::Niigata), Region::Niigata);
  EXPECT_EQ(menuRegionOf(Prefecture::Yamanashi), Region::KantoKoshin);
  EXPECT_EQ(menuRegionOf(Prefecture::Nagano), Region::KantoKoshin);
  EXPECT_EQ(menuRegionOf(Prefecture::Okinawa), Region::Okinawa);
}

}  // namespace
}  // namespace tarivo
