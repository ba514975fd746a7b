// The bash completion script offers, as the values of --from, --to, --region and --line,
// the names of the program's name table: every prefecture, region and kind of line as the
// program shows it and romanized, and nothing else.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "answer_text/name_table.h"

namespace tarivo {
namespace {

std::string utf8(const Spelling& spelling) {
  return std::string(spelling.utf8Bytes());
}

// The words of the bash array `name=( ... )` in the script.
std::set<std::string> arrayInScript(const std::string& name) {
  std::ifstream file(TARIVO_COMPLETION_SCRIPT);
  std::stringstream text;
  text << file.rdbuf();
  const std::string script = text.str();
  const std::string opening = "\n" + name + "=(";
  const std::size_t start = script.find(opening);
  EXPECT_NE(start, std::string::npos) << name;
  const std::size_t end = script.find(')', start);
  std::istringstream words(script.substr(start + opening.size(), end - start - opening.size()));
  std::set<std::string> found;
  for (std::string word; words >> word;) {
    found.insert(word);
  }
  return found;
}

TEST(CompletionScript, OffersTheNamesOfTheNameTable) {
  std::set<std::string> prefectures;
  for (const PrefectureNames& entry : prefectureNameTable()) {
    prefectures.insert(utf8(entry.name));
    prefectures.insert(entry.romanized);
  }
  EXPECT_EQ(arrayInScript("_tarivo_prefectures"), prefectures);

  std::set<std::string> regions;
  for (const RegionNames& entry : regionNameTable()) {
    regions.insert(utf8(entry.names[0]));
    for (const char* name : entry.romanized) {
      if (name != nullptr) {
        regions.insert(name);
      }
    }
  }
  EXPECT_EQ(arrayInScript("_tarivo_regions"), regions);

  std::set<std::string> lines;
  for (const LineNames& entry : lineNameTable()) {
    lines.insert(utf8(entry.names[0]));
    lines.insert(entry.romanized[0]);
  }
  EXPECT_EQ(arrayInScript("_tarivo_lines"), lines);
}

}  // namespace
}  // namespace tarivo
