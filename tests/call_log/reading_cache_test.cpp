#include "call_log/reading_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace tarivo {
namespace {

TEST(ReadingCache, FindsATextOnlyByEveryOneOfItsBytes) {
  // Texts of every size kept, each looked for again and with one byte changed, wherever it
  // stands: in the first or last eight bytes, or between them in a longer text.
  for (std::size_t size = 1; size <= ReadingCache<int, 4>::LongestText; ++size) {
    std::string text;
    for (std::size_t at = 0; at < size; ++at) {
      text += static_cast<char>('a' + at % 26);
    }
    ReadingCache<int, 4> cache;
    cache.keep(text, static_cast<int>(size));
    EXPECT_EQ(cache.find(text), static_cast<int>(size)) << text;
    for (std::size_t at = 0; at < size; ++at) {
      std::string changed = text;
      changed[at] = '#';
      EXPECT_EQ(cache.find(changed), std::nullopt) << changed;
    }
    EXPECT_EQ(cache.find(text.substr(1)), std::nullopt) << text;
    EXPECT_EQ(cache.find(text + "a"), std::nullopt) << text;
  }
}

TEST(ReadingCache, KeepsTheLastTwoTextsOfASetAndNothingTooLongOrEmpty) {
  ReadingCache<int, 0> cache;  // one set
  cache.keep("first", 1);
  cache.keep("second", 2);
  EXPECT_EQ(cache.find("first"), 1);
  EXPECT_EQ(cache.find("second"), 2);
  cache.keep("third", 3);  // in place of the first
  EXPECT_EQ(cache.find("first"), std::nullopt);
  EXPECT_EQ(cache.find("second"), 2);
  EXPECT_EQ(cache.find("third"), 3);

  const std::string tooLong(ReadingCache<int, 0>::LongestText + 1, 'x');
  cache.keep(tooLong, 4);
  EXPECT_EQ(cache.find(tooLong), std::nullopt);
  cache.keep("", 5);
  EXPECT_EQ(cache.find(""), std::nullopt);
  EXPECT_EQ(cache.find("third"), 3);
}

}  // namespace
}  // namespace tarivo
