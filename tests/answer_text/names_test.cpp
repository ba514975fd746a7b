/*
 * Tests how prefecture, region and line names are read. It checks that the name table lists the
 * names the program shows, in its order, along with the national prefecture codes. It checks that
 * every table entry reads back from every spelling it has: Shift-JIS and UTF-8, romanized in any
 * case, and the number where one is allowed. It also checks kana, full and half width, surrounding
 * blanks and Hepburn long-vowel marks. It checks that a number given for a prefecture is refused
 * with what it would mean in each numbering, and that an unknown name's message offers the closest
 * names. Since the helpers build the forms from the table entries, a change to the table changes
 * what these tests try.
 */
#include "answer_text/names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answer_text/name_table.h"
#include "support/output_capture.h"

namespace tarivo {
namespace {

// The view points into a string literal, which lives for the whole program, so it never dangles.
std::string_view utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// Upper-cases byte by byte, which only changes ASCII letters. The cast to unsigned char keeps
// bytes above 0x7F valid arguments for toupper.
std::string upperCase(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

// Every way a Japanese name may be written: in Shift-JIS and in UTF-8.
std::vector<std::string> spellingsOf(const Spelling& spelling) {
  // An empty spelling gives no forms, so unused name slots in an entry add nothing to test.
  if (spelling.empty()) {
    return {};
  }
  return {std::string(spelling.text), std::string(spelling.utf8Bytes())};
}

// Every way a romanized name may be written: in any case.
std::vector<std::string> casesOf(const char* name) {
  // The stored form, all upper case and first letter capitalized. The name must not be empty,
  // since index 0 is written.
  std::string capitalized = name;
  capitalized[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalized[0])));
  return {name, upperCase(name), capitalized};
}

// Prints the reading's fault for the given text and returns the captured output, so tests compare
// whole messages.
template <typename Value>
std::string faultText(const NameReading<Value>& reading, std::string_view text) {
  return support::captureOutput([&](std::FILE* out) { printNameFault(out, reading.fault, text); });
}

// The table is indexed by each enum's index, so each entry must hold the value at its own position
// and the same name the program prints for it.
TEST(NameTable, HoldsTheNamesTheProgramShowsInItsOrder) {
  const auto prefectures = prefectureNameTable();
  ASSERT_EQ(prefectures.size(), static_cast<std::size_t>(PrefectureCount));
  for (const Prefecture prefecture : allPrefectures()) {
    const PrefectureNames& entry = prefectures[index(prefecture)];
    EXPECT_EQ(entry.prefecture, prefecture);
    EXPECT_STREQ(entry.name.text.data(), prefectureName(prefecture));
    // The short name is the name without 都, 府 or 県; 北海道 keeps its whole name.
    std::string_view name = entry.name.text;
    // For example, 大阪府 gives 大阪 and 東京都 gives 東京.
    for (const std::string_view suffix : {"都", "府", "県"}) {
      if (name.ends_with(suffix)) {
        name.remove_suffix(suffix.size());
      }
    }
    EXPECT_EQ(name, entry.shortName.text) << entry.romanized;
  }
  const auto regions = regionNameTable();
  ASSERT_EQ(regions.size(), static_cast<std::size_t>(RegionCount));
  for (const Region region : allRegions()) {
    EXPECT_EQ(regions[index(region)].region, region);
    EXPECT_STREQ(regions[index(region)].names[0].text.data(), regionName(region));
  }
  // The three kinds, in the order and with the numbers 1 to 3 that their DestinationKind values
  // have.
  const char* lines[] = {"一般加入電話", "携帯電話", "PHS"};
  ASSERT_EQ(lineNameTable().size(), 3u);
  for (int line = 1; line <= 3; ++line) {
    EXPECT_EQ(static_cast<int>(lineNameTable()[line - 1].line), line);
    EXPECT_STREQ(lineNameTable()[line - 1].names[0].text.data(), lines[line - 1]);
  }
}

TEST(NameTable, KnowsTheNationalPrefectureCodes) {
  // The prefectures in the order of their national codes, 1 to 47.
  const char* byCode[] = {"北海道", "青森", "岩手", "宮城", "秋田", "山形",   "福島", "茨城",
                          "栃木",   "群馬", "埼玉", "千葉", "東京", "神奈川", "新潟", "富山",
                          "石川",   "福井", "山梨", "長野", "岐阜", "静岡",   "愛知", "三重",
                          "滋賀",   "京都", "大阪", "兵庫", "奈良", "和歌山", "鳥取", "島根",
                          "岡山",   "広島", "山口", "徳島", "香川", "愛媛",   "高知", "福岡",
                          "佐賀",   "長崎", "熊本", "大分", "宮崎", "鹿児島", "沖縄"};
  // The range is asserted first, so indexing byCode with code − 1 cannot go past its 47 names.
  for (const PrefectureNames& entry : prefectureNameTable()) {
    ASSERT_GE(entry.code, 1);
    ASSERT_LE(entry.code, PrefectureCount);
    EXPECT_STREQ(byCode[entry.code - 1], entry.shortName.text.data()) << entry.romanized;
  }
}

// Each prefecture must read from its romanized name in three cases, and from its full and short
// names in both encodings.
TEST(ReadPrefecture, ReadsEveryPrefectureByEveryNameInBothEncodingsAndAnyCase) {
  for (const PrefectureNames& entry : prefectureNameTable()) {
    std::vector<std::string> forms = casesOf(entry.romanized);
    for (const Spelling& spelling : {entry.name, entry.shortName}) {
      for (const std::string& form : spellingsOf(spelling)) {
        forms.push_back(form);
      }
    }
    for (const std::string& form : forms) {
      const NameReading<Prefecture> reading = readPrefecture(form);
      EXPECT_TRUE(reading.read()) << form;
      EXPECT_EQ(reading.value, entry.prefecture) << form;
    }
  }
}

// Forms are the region's decimal number, each non-empty name in both encodings, and each romanized
// name in three cases. Null romanized slots are skipped.
TEST(ReadRegion, ReadsEveryRegionByEveryNameAndItsNumber) {
  for (const RegionNames& entry : regionNameTable()) {
    std::vector<std::string> forms = {std::to_string(number(entry.region))};
    for (const Spelling& spelling : entry.names) {
      for (const std::string& form : spellingsOf(spelling)) {
        forms.push_back(form);
      }
    }
    for (const char* name : entry.romanized) {
      if (name != nullptr) {
        for (const std::string& form : casesOf(name)) {
          forms.push_back(form);
        }
      }
    }
    // The number and one name in both encodings make only 3 forms, so this requires each region to
    // have at least one more name.
    EXPECT_GE(forms.size(), 4u);
    for (const std::string& form : forms) {
      const NameReading<Region> reading = readRegion(form);
      EXPECT_TRUE(reading.read()) << form;
      EXPECT_EQ(reading.value, entry.region) << form;
    }
  }
  // 関東 alone names KantoKoshin, and a leading zero is allowed in a region number: "07" reads as 7,
  // Kansai.
  EXPECT_EQ(readRegion("関東").value, Region::KantoKoshin);
  EXPECT_EQ(readRegion(utf8(u8"中国")).value, Region::Chugoku);
  EXPECT_EQ(readRegion("07").value, Region::Kansai);
}

TEST(ReadLine, ReadsEveryKindOfLineByEveryNameAndItsNumber) {
  for (const LineNames& entry : lineNameTable()) {
    // A line's number is its DestinationKind value as an int.
    std::vector<std::string> forms = {std::to_string(static_cast<int>(entry.line))};
    for (const char* name : entry.romanized) {
      if (name != nullptr) {
        for (const std::string& form : casesOf(name)) {
          forms.push_back(form);
        }
      }
    }
    for (const Spelling& spelling : entry.names) {
      for (const std::string& form : spellingsOf(spelling)) {
        forms.push_back(form);
      }
    }
    for (const std::string& form : forms) {
      const NameReading<DestinationKind> reading = readLine(form);
      EXPECT_TRUE(reading.read()) << form;
      EXPECT_EQ(reading.value, entry.line) << form;
    }
  }
  // Short forms such as 固定 and 携帯, and mixed case, are read too.
  EXPECT_EQ(readLine("固定").value, DestinationKind::Fixed);
  EXPECT_EQ(readLine(utf8(u8"携帯")).value, DestinationKind::Mobile);
  EXPECT_EQ(readLine("Phs").value, DestinationKind::Phs);
}

// The names a person types, and what each must give.
TEST(Names, ReadTheCommonNamesAndHepburnWithLongVowelsMarked) {
  // Both the macron and the circumflex mark a long vowel, in lower or upper case, and the marked
  // word reads as the plain romanized name.
  const std::pair<std::string_view, Region> regions[] = {
      {utf8(u8"近畿"), Region::Kansai},       {"kinki", Region::Kansai},
      {utf8(u8"関東"), Region::KantoKoshin},  {utf8(u8"甲信"), Region::KantoKoshin},
      {"koshin", Region::KantoKoshin},        {utf8(u8"Kōshin"), Region::KantoKoshin},
      {utf8(u8"Kantō"), Region::KantoKoshin}, {utf8(u8"北陸"), Region::Hokuriku},
      {utf8(u8"東海"), Region::Chubu},        {utf8(u8"Tōkai"), Region::Chubu},
      {utf8(u8"中国"), Region::Chugoku},      {utf8(u8"chūgoku"), Region::Chugoku},
      {utf8(u8"四国"), Region::Shikoku},      {utf8(u8"九州"), Region::Kyushu},
      {utf8(u8"Kyûshû"), Region::Kyushu},     {utf8(u8"KYŪSHŪ"), Region::Kyushu},
      {utf8(u8"Tôhoku"), Region::Tohoku},     {utf8(u8"Hokkaidō"), Region::Hokkaido},
  };
  for (const auto& [name, region] : regions) {
    const NameReading<Region> reading = readRegion(name);
    EXPECT_TRUE(reading.read()) << name;
    EXPECT_EQ(reading.value, region) << name;
  }
  const std::pair<std::string_view, Prefecture> prefectures[] = {
      {utf8(u8"ōsaka"), Prefecture::Osaka}, {utf8(u8"Ôsaka"), Prefecture::Osaka},
      {utf8(u8"kōchi"), Prefecture::Kochi}, {utf8(u8"TŌKYŌ"), Prefecture::Tokyo},
      {utf8(u8"Kyōto"), Prefecture::Kyoto}, {utf8(u8"hyôgo"), Prefecture::Hyogo},
      {utf8(u8"Ōita"), Prefecture::Oita},   {utf8(u8"Gunma"), Prefecture::Gunma},
  };
  for (const auto& [name, prefecture] : prefectures) {
    const NameReading<Prefecture> reading = readPrefecture(name);
    EXPECT_TRUE(reading.read()) << name;
    EXPECT_EQ(reading.value, prefecture) << name;
  }
  const std::pair<std::string_view, DestinationKind> lines[] = {
      {"landline", DestinationKind::Fixed},
      {"Landline", DestinationKind::Fixed},
      {"cell", DestinationKind::Mobile},
      {"cellphone", DestinationKind::Mobile},
      {utf8(u8"ケータイ"), DestinationKind::Mobile},
      {"PHS", DestinationKind::Phs},
  };
  for (const auto& [name, line] : lines) {
    const NameReading<DestinationKind> reading = readLine(name);
    EXPECT_TRUE(reading.read()) << name;
    EXPECT_EQ(reading.value, line) << name;
  }
  // The marks are taken off vowels alone, and in a romanized name alone.
  for (const std::string_view name :
       {utf8(u8"ösaka"), utf8(u8"ōsaka府"), utf8(u8"ō"), utf8(u8"ōōsaka")}) {
    // None of these read. ö is not a long-vowel mark, a marked name may not carry a kanji suffix,
    // and a lone ō or a doubled ōō matches no name.
    EXPECT_FALSE(readPrefecture(name).read()) << name;
  }
}

// A number is a fault of its own cause, not an unknown name. The message says what the number
// would mean in the question list and as a national code: 13 is 山梨県 in one and 東京都 in the other.
// Numbers outside both ranges, including a 20-digit one, get only the number echoed.
TEST(ReadPrefecture, RefusesANumberAndSaysWhatEachNumberingWouldMean) {
  const NameReading<Prefecture> thirteen = readPrefecture("13");
  EXPECT_FALSE(thirteen.read());
  EXPECT_EQ(thirteen.fault.cause, NameFault::Cause::Number);
  EXPECT_EQ(faultText(thirteen, "13"),
            "都道府県は番号ではなく名前で指定してください: '13' は質問の一覧では山梨県、"
            "都道府県コードでは東京都です");
  EXPECT_EQ(faultText(readPrefecture("27"), "27"),
            "都道府県は番号ではなく名前で指定してください: '27' は質問の一覧では大阪府、"
            "都道府県コードでは大阪府です");
  for (const char* number : {"0", "48", "99999999999999999999"}) {
    EXPECT_EQ(faultText(readPrefecture(number), number),
              std::string("都道府県は番号ではなく名前で指定してください: '") + number + "'");
  }
}

// One failing input for one kind of name, with the whole message its fault must print.
struct SuggestionCase {
  NameKind kind;
  std::string text;
  std::string message;
};

// The names offered are those close to the text, in the text's own script. An older kanji form
// picks its modern name over others equally close. Nothing is offered when no name is close, and
// empty text has its own message. Region and line numbers out of range say the range, and an
// unknown line with nothing close lists every line name and the numbers.
TEST(NameFault, NamesTheValueAndTheClosestNames) {
  const SuggestionCase cases[] = {
      // 大阪 and 大分 are each one character away, but 坂 is the older form of 阪.
      {NameKind::Prefecture, std::string(utf8(u8"大坂")),
       "都道府県名が分かりません: '大坂' (大阪府?)"},
      {NameKind::Prefecture, "大坂", "都道府県名が分かりません: '大坂' (大阪府?)"},
      {NameKind::Prefecture, std::string(utf8(u8"廣島")),
       "都道府県名が分かりません: '廣島' (広島県?)"},
      // With no variant, both names one character away are offered.
      {NameKind::Prefecture, std::string(utf8(u8"大版")),
       "都道府県名が分かりません: '大版' (大阪府、大分県?)"},
      {NameKind::Prefecture, std::string(utf8(u8"大坂府")),
       "都道府県名が分かりません: '大坂府' (大阪府?)"},
      {NameKind::Prefecture, std::string(utf8(u8"東京府")),
       "都道府県名が分かりません: '東京府' (東京都?)"},
      {NameKind::Prefecture, "tokio", "都道府県名が分かりません: 'tokio' (tokyo?)"},
      {NameKind::Prefecture, "Toukyou", "都道府県名が分かりません: 'Toukyou' (tokyo?)"},
      {NameKind::Prefecture, "oosaka", "都道府県名が分かりません: 'oosaka' (osaka?)"},
      {NameKind::Prefecture, "sage", "都道府県名が分かりません: 'sage' (saga?)"},
      {NameKind::Prefecture, "kouchi", "都道府県名が分かりません: 'kouchi' (kochi?)"},
      {NameKind::Prefecture, "paris", "都道府県名が分かりません: 'paris'"},
      {NameKind::Prefecture, "", "都道府県名がありません"},
      {NameKind::Region, "kantou", "地域名が分かりません: 'kantou' (kanto?)"},
      {NameKind::Region, std::string(utf8(u8"近幾")), "地域名が分かりません: '近幾' (関西?)"},
      // Of names equally far, those that begin the name given.
      {NameKind::Region, std::string(utf8(u8"関東地方")),
       "地域名が分かりません: '関東地方' (関東・甲信地域?)"},
      {NameKind::Region, std::string(utf8(u8"東北地方")),
       "地域名が分かりません: '東北地方' (東北?)"},
      {NameKind::Region, "kyuushuu", "地域名が分かりません: 'kyuushuu' (kyushu?)"},
      {NameKind::Region, "tokio", "地域名が分かりません: 'tokio'"},
      {NameKind::Region, "12", "地域の番号は 1 から 11 です: '12'"},
      {NameKind::Region, "0", "地域の番号は 1 から 11 です: '0'"},
      {NameKind::Line, "mobil", "通話先の種類が分かりません: 'mobil' (mobile?)"},
      {NameKind::Line, std::string(utf8(u8"携帯電")),
       "通話先の種類が分かりません: '携帯電' (携帯電話?)"},
      {NameKind::Line, "fax",
       "通話先の種類が分かりません: 'fax' "
       "(一般加入電話・固定電話・固定・fixed・landline、携帯電話・携帯・ケータイ・mobile・cell・cel"
       "lphone、PHS または 1-3)"},
      {NameKind::Line, "4", "通話先の種類の番号は 1 から 3 です: '4'"},
  };
  // Dispatches to the reader for the case's kind, then compares the fault text it prints for the
  // same input.
  for (const SuggestionCase& c : cases) {
    std::string message;
    switch (c.kind) {
      case NameKind::Prefecture:
        message = faultText(readPrefecture(c.text), c.text);
        break;
      case NameKind::Region:
        message = faultText(readRegion(c.text), c.text);
        break;
      case NameKind::Line:
        message = faultText(readLine(c.text), c.text);
        break;
    }
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(NameFault, OffersTheNamesThatAreEquallyClose) {
  // 秋田, 愛知 and 愛媛: one change each from 愛田.
  const NameReading<Prefecture> reading = readPrefecture("愛田");
  // The count is asserted first, so a wrong count stops before the message comparison.
  ASSERT_EQ(reading.fault.suggestionCount, 3);
  EXPECT_EQ(faultText(reading, "愛田"),
            "都道府県名が分かりません: '愛田' (秋田県、愛知県、愛媛県?)");
  // Romanized input is offered romanized names: saka is one letter from osaka and from saga.
  EXPECT_EQ(faultText(readPrefecture("saka"), "saka"),
            "都道府県名が分かりません: 'saka' (osaka、saga?)");
}

TEST(ReadPrefecture, TakesNothingButAWholeName) {
  // Refused: a doubled suffix, a romanized suffix, a bare prefix of a name, a blank inside, and a
  // kana reading with a suffix that is not 府.
  for (const char* text : {"大阪府府", "osakafu", "大", "o", "大 阪", "おおさかし"}) {
    EXPECT_FALSE(readPrefecture(text).read()) << text;
  }
}

// Every form in which a person may write a name, in either encoding where it is Japanese,
// and the value it gives.
TEST(ReadNames, TakeEveryWidthKanaAndBlankAroundTheName) {
  // Blanks around the name, ideographic ones too, are ignored. Hiragana, katakana and half-width
  // kana readings, with or without the prefecture suffix, full-width letters and marked Hepburn
  // all read.
  const std::pair<std::string_view, Prefecture> prefectures[] = {
      {" osaka ", Prefecture::Osaka},
      {utf8(u8"おおさか"), Prefecture::Osaka},
      {utf8(u8"オオサカ"), Prefecture::Osaka},
      {utf8(u8"ｵｵｻｶ"), Prefecture::Osaka},
      {utf8(u8"おおさかふ"), Prefecture::Osaka},
      {"\xb5\xb5\xbb\xb6", Prefecture::Osaka},  // ｵｵｻｶ in Shift-JIS
      {utf8(u8"ＯＳＡＫＡ"), Prefecture::Osaka},
      {utf8(u8"Ōsaka"), Prefecture::Osaka},
      {utf8(u8"　大阪　"), Prefecture::Osaka},
      {utf8(u8"とうきょうと"), Prefecture::Tokyo},
      {utf8(u8"ﾎｯｶｲﾄﾞｳ"), Prefecture::Hokkaido},
      {utf8(u8"かごしまけん"), Prefecture::Kagoshima},
  };
  for (const auto& [text, prefecture] : prefectures) {
    const NameReading<Prefecture> reading = readPrefecture(text);
    EXPECT_TRUE(reading.read()) << text;
    EXPECT_EQ(reading.value, prefecture) << text;
  }
  // Regions and lines take kana readings and full-width digits and letters as well.
  EXPECT_EQ(readRegion(utf8(u8"かんさい")).value, Region::Kansai);
  EXPECT_EQ(readRegion(utf8(u8"ｷﾝｷ")).value, Region::Kansai);
  EXPECT_EQ(readRegion(utf8(u8"７")).value, Region::Kansai);
  EXPECT_EQ(readLine(utf8(u8"ｹｰﾀｲ")).value, DestinationKind::Mobile);
  EXPECT_EQ(readLine(utf8(u8"けいたい")).value, DestinationKind::Mobile);
  EXPECT_EQ(readLine(utf8(u8"ｐｈｓ")).value, DestinationKind::Phs);
  EXPECT_EQ(readLine(utf8(u8"こてい")).value, DestinationKind::Fixed);
}

}  // namespace
}  // namespace tarivo
