#include "tariff/engines/tuka_jphone/tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/id_lists.h"

namespace tarivo::tuka_jphone {

void PrintTo(const TariffRecord& record, std::ostream* out) {
  *out << "{format " << record.tableFormat << ", routine " << record.routine << ", table "
       << record.rateTable << ", P " << record.parameters[0] << ' ' << record.parameters[1] << ' '
       << record.parameters[2] << ' ' << record.parameters[3] << '}';
}

namespace {

using support::listed;

constexpr RateRow Absent = {-1.0f, -1.0f, -1.0f, -1.0f};

int planCount(CompanyId company) {
  int count = 0;
  while (companyPlanBlock(company).planNames[count] != nullptr) {
    ++count;
  }
  return count;
}

TEST(PlanBlocks, HoldEachCompanysPlansBetweenTheFirstAndTheLastName) {
  struct Case {
    CompanyId company;
    int count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {TukaTokyo, 9, "ファーストプラン", "しゃべローワイドプラン"},
      {TukaTokai, 10, "標準プラン", "ツーカイプラン"},
      {TukaKansai, 6, "標準プラン", "フリートークスーパー"},
      {JphoneTokyo, 9, "スタンダードプラン", "ビジネスパックゴールド"},
      {JphoneTokai, 9, "スタンダードプラン", "デイタイムパック"},
      {JphoneKansai, 7, "スタンダードプラン", "こしゃべりプラン"},
      {JphoneHokkaido, 8, "ハイコールプラン", "しゃべろーパック「もっともっと4」"},
      {JphoneTohoku, 8, "ハイコールプラン", "スーパーハイコールプラン"},
      {JphoneHokuriku, 7, "ハイコールプラン", "スーパーハイコールプラン"},
      {JphoneChugoku, 8, "ハイコールプラン", "スーパーハイコールプラン「オール20」"},
      {JphoneShikoku, 6, "ハイコールプラン", "ついtel話100"},
      {JphoneKyushu, 8, "ハイコールプラン", "スーパービジネスプラン"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "company " << c.company);
    const CompanyPlanBlock& block = companyPlanBlock(c.company);
    ASSERT_EQ(planCount(c.company), c.count);
    EXPECT_STREQ(block.planNames[0], c.first);
    EXPECT_STREQ(block.planNames[c.count - 1], c.last);
    EXPECT_EQ(block.tariffRows[c.count], -1);
    EXPECT_EQ(block.fees[c.count].basicCharge, -1);
    EXPECT_EQ(block.fees[c.count].includedCharge, -1);
    for (int plan = 0; plan < c.count; ++plan) {
      EXPECT_GE(block.tariffRows[plan], 0) << "plan " << plan;
      EXPECT_LT(block.tariffRows[plan], TariffRowCount) << "plan " << plan;
    }
  }
}

TEST(PlanBlocks, KeepTheStoredSpellingOfUnusualNames) {
  // The ベ of this name alone is katakana.
  EXPECT_STREQ(companyPlanBlock(TukaTokyo).planNames[6], "しゃ\u30D9ローホットプラン");
  EXPECT_STREQ(companyPlanBlock(TukaTokyo).planNames[4], "しゃべロープラン");
  // ASCII blanks, parentheses and ampersand.
  EXPECT_STREQ(companyPlanBlock(TukaTokai).planNames[3], "ライト (フリートークタイプ)");
  EXPECT_STREQ(companyPlanBlock(TukaTokai).planNames[6],
               "ナイト&ホリデー ライト (フリートークタイプ)");
  EXPECT_STREQ(companyPlanBlock(TukaTokai).planNames[7],
               "ナイト&ホリデー ミドル (フリートークタイプ)");
  EXPECT_STREQ(companyPlanBlock(JphoneKansai).planNames[4], "トークパックS");
  EXPECT_STREQ(companyPlanBlock(JphoneTohoku).planNames[3],
               "スーパーローコール「しっかり者プラン」");
}

TEST(PlanBlocks, PairEachPlanWithItsFeesAndTariffRow) {
  struct Case {
    CompanyId company;
    int plan;
    int basicCharge;
    int includedCharge;
    int tariffRow;
  };
  const Case cases[] = {
      {TukaTokyo, 0, 1990, 0, 66},           {TukaTokyo, 7, 4700, 2000, 6},
      {TukaTokai, 8, 1800, 400, 68},         {TukaTokai, 9, 2200, 0, 42},
      {TukaKansai, 3, 4090, 1400, 12},       {JphoneTokyo, 5, 9200, 6240, 18},
      {JphoneTokyo, 6, 4200, 2250, 65},      {JphoneTokai, 6, 14500, 8100, 51},
      {JphoneKansai, 0, 4400, 0, 0},         {JphoneKansai, 4, 3900, 1400, 44},
      {JphoneHokkaido, 3, 2400, 0, 52},      {JphoneHokkaido, 6, 7400, 3000, 28},
      {JphoneHokkaido, 7, 13000, 10000, 28}, {JphoneTohoku, 7, 6800, 0, 62},
      {JphoneHokuriku, 4, 6100, 0, 33},      {JphoneHokuriku, 5, 3800, 1500, 34},
      {JphoneChugoku, 4, 3700, 1600, 36},    {JphoneShikoku, 4, 3700, 1600, 38},
      {JphoneShikoku, 5, 5700, 3000, 39},    {JphoneKyushu, 6, 10000, 5000, 59},
      {JphoneKyushu, 7, 5800, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "company " << c.company << " plan " << c.plan);
    const CompanyPlanBlock& block = companyPlanBlock(c.company);
    EXPECT_EQ(block.fees[c.plan].basicCharge, c.basicCharge);
    EXPECT_EQ(block.fees[c.plan].includedCharge, c.includedCharge);
    EXPECT_EQ(block.tariffRows[c.plan], c.tariffRow);
  }
}

// The standard and low-call plans of every company share rows 0 and 1; the limit plan of
// the J-フォン(旧デジタルツーカー) companies differs from the low-call plan only in its fee.
TEST(PlanBlocks, ShareTheStandardAndLowCallRows) {
  for (CompanyId company = TukaTokyo; company <= JphoneKyushu; ++company) {
    SCOPED_TRACE(testing::Message() << "company " << company);
    const CompanyPlanBlock& block = companyPlanBlock(company);
    EXPECT_EQ(block.tariffRows[company == TukaTokyo ? 1 : 0], 0);
    EXPECT_EQ(block.tariffRows[company == TukaTokyo ? 2 : 1], 1);
    if (company >= JphoneHokkaido) {
      EXPECT_EQ(block.tariffRows[2], 1);
    }
  }
}

TEST(TariffRows, HoldTheRecordOfEachServingCompany) {
  struct Case {
    int row;
    CompanyId serving;
    TariffRecord record;
  };
  const Case cases[] = {
      {0, TukaTokyo, {0, RoutineUnitsFromRates, 0, {10, 10, 10, 10}}},
      {0, JphoneKansai, {0, RoutineUnitsFromRates, 5, {10, 10, 10, 10}}},
      {0, JphoneKyushu, {0, RoutineUnitsFromRates, 11, {10, 10, 10, 10}}},
      {1, TukaKansai, {0, RoutineUnitsFromRates, 2, {14, 10, 10, 10}}},
      {1, JphoneHokkaido, {0, RoutineUnitsFromRates, 12, {10, 10, 10, 10}}},
      {1, JphoneTohoku, {0, RoutineUnitsFromRates, 7, {14, 10, 10, 10}}},
      {1, JphoneKyushu, {0, RoutineUnitsFromRates, 17, {10, 10, 10, 10}}},
      {3, TukaTokyo, {0, RoutineFlatRate, -1, {20, 60, -1, -1}}},
      {3, JphoneTokyo, NoTariff},
      {5, JphoneHokuriku, {7, RoutinePerHalfMinute, -1, {15, 7, 15, 15}}},
      {6, TukaKansai, {4, RoutineStepped, -1, {-1, -1, -1, -1}}},
      {13, JphoneHokkaido, {6, RoutinePerMinute, -1, {40, 20, 20, 20}}},
      {15, TukaKansai, {0, RoutineUnitsFromRates, 2, {40, 40, 40, 40}}},
      {15, JphoneKansai, NoTariff},
      {15, JphoneHokkaido, {0, RoutineUnitsFromRates, 6, {30, 30, 30, 30}}},
      {16, TukaKansai, NoTariff},
      {16, JphoneTokyo, {0, RoutinePerHalfMinute, -1, {20, 20, 20, 20}}},
      {22, TukaKansai, NoTariff},
      {22, JphoneTokai, {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}}},
      {22, JphoneKansai, {0, RoutineUnitsFromRates, 5, {40, 40, 40, 40}}},
      {23, JphoneKyushu, {0, RoutinePricesFromRates, 24, {60, 60, 60, 60}}},
      {25, JphoneTokyo, {1, RoutinePricesFromRates, 25, {60, 60, 60, 60}}},
      {38, TukaTokyo, {0, RoutineFortyYenMinute, 10, {14, 10, 10, 10}}},
      {39, JphoneShikoku, {0, RoutineThirtyYenMinute, 10, {10, 10, 10, 10}}},
      {41, JphoneHokkaido, {0, RoutineUnitsFromRates, 28, {10, 10, 10, 10}}},
      {43, JphoneChugoku, {1, RoutinePerMinute, -1, {110, 50, 30, 30}}},
      {46, JphoneTohoku, NoTariff},
      {49, JphoneTokai, {8, RoutinePerHalfMinute, -1, {13, 13, 13, 26}}},
      {52, TukaTokyo, {0, RoutineUnitsFromRates, 0, {30, 30, 30, 30}}},
      {52, TukaTokai, {0, RoutineUnitsFromRates, 1, {30, 30, 30, 30}}},
      {52, TukaKansai, {2, RoutinePerHalfMinute, -1, {60, 20, 20, 20}}},
      {52, JphoneTokyo, {0, RoutineUnitsFromRates, 18, {80, 80, 80, 80}}},
      {52, JphoneHokkaido, {0, RoutineUnitsFromRates, 19, {10, 10, 10, 10}}},
      {59, JphoneTokai, {1, RoutinePerMinuteTenYenShort, -1, {20, 15, 15, 15}}},
      {60, TukaTokyo, {0, RoutineFlatRate, -1, {10, 33, -1, -1}}},
      {62, JphoneTohoku, {0, RoutinePerMinute, -1, {15, 25, 25, 25}}},
      {64, JphoneKansai, {9, RoutinePerMinuteTenYenShort, -1, {15, 15, 15, 25}}},
      {65, JphoneTokyo, {8, RoutinePerHalfMinute, -1, {15, 15, 15, 30}}},
      {66, TukaTokyo, {1, RoutinePerMinute, -1, {120, 60, 40, 40}}},
      {66, JphoneTokai, NoTariff},
      {67, JphoneKyushu, {0, RoutinePerHalfMinute, -1, {10, 10, 10, 10}}},
      {68, TukaTokai, {0, RoutinePerHalfMinuteTenYenShort, -1, {30, 30, 30, 30}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tariffRecord(c.row, c.serving), c.record)
        << "row " << c.row << " serving " << c.serving;
  }
}

TEST(TariffRows, RepeatTheRecordsOfTheRowsTheyCopy) {
  const int copies[][2] = {{2, 52},  {24, 22}, {29, 26}, {30, 27}, {34, 31},
                           {40, 26}, {42, 15}, {45, 21}, {58, 27}};
  for (const auto& [copy, original] : copies) {
    for (CompanyId serving = TukaTokyo; serving <= JphoneKyushu; ++serving) {
      EXPECT_EQ(tariffRecord(copy, serving), tariffRecord(original, serving))
          << "row " << copy << " serving " << serving;
    }
  }
}

// ジェイフォン北海道's スーパーローコールプラン is charged, in the area of every other
// J-フォン(旧デジタルツーカー) company, as that company's own plan 3.
TEST(TariffRows, SuperLowCallOfHokkaidoFollowsEachServingCompanysOwnPlan) {
  const int superLowCallRow = companyPlanBlock(JphoneHokkaido).tariffRows[3];
  ASSERT_EQ(superLowCallRow, 52);
  const int ownRows[] = {53, 54, 56, 57, 61};
  for (CompanyId serving = JphoneTohoku; serving <= JphoneKyushu; ++serving) {
    const int ownRow = companyPlanBlock(serving).tariffRows[3];
    EXPECT_EQ(ownRow, ownRows[serving - JphoneTohoku]);
    EXPECT_EQ(tariffRecord(superLowCallRow, serving), tariffRecord(ownRow, serving))
        << "serving " << serving;
  }
}

TEST(TariffRows, HoldOnlyRoutinesAndTablesThatExistOrNoTariff) {
  for (int row = 0; row < TariffRowCount; ++row) {
    for (CompanyId serving = TukaTokyo; serving <= JphoneKyushu; ++serving) {
      SCOPED_TRACE(testing::Message() << "row " << row << " serving " << serving);
      const TariffRecord& record = tariffRecord(row, serving);
      if (record.routine < 0) {
        EXPECT_EQ(record, NoTariff);
        continue;
      }
      EXPECT_LT(record.routine, ChargeRoutineCount);
      EXPECT_GE(record.rateTable, DefaultRateTable);
      EXPECT_LT(record.rateTable, RateTableCount);
      EXPECT_NE(record.tableFormat, 5);
      EXPECT_GE(record.tableFormat, 0);
      EXPECT_LE(record.tableFormat, 9);
    }
  }
}

TEST(RateTables, HoldTheRowsOfCharacteristicTables) {
  struct Case {
    int table;
    int rateRow;
    RateRow values;
  };
  const Case cases[] = {
      {0, RateRowSamePrefecture, {20, 30.5f, 31.5f, 42.5f}},
      {0, RateRowPhs, {13, 20, 20, 20}},
      {1, RateRowNear, {19.5f, 31, 35, 48}},
      {2, RateRowOtherMobile, {16, 26.5f, 29, 40}},
      {4, RateRowSamePrefecture, {19.5f, 31, 35, 48}},
      {4, RateRowNear, {17.5f, 31, 31, 44}},
      {5, RateRowFar, {12.5f, 20, 22.5f, 31.5f}},
      {6, RateRowPhs, {12.5f, 19.5f, 19.5f, 19.5f}},
      {7, RateRowFar, {16.5f, 26.5f, 30, 41.5f}},
      {10, RateRowSameGroupMobile, {18, 29.5f, 32.5f, 44.5f}},
      {11, RateRowOtherMobile, {17, 28.5f, 31, 42.5f}},
      {12, RateRowNear, {12, 26, 29, 40}},
      {14, RateRowNear, {15, 32.5f, 36.5f, 50}},
      {17, RateRowFar, {8.5f, 19, 20.5f, 28.5f}},
      {18, RateRowNear, {30, 60, 60, 60}},
      {19, RateRowFar, {4, 9.5f, 10.5f, 14}},
      {20, RateRowPhs, {70, 70, 70, 70}},
      {21, RateRowNear, {100, 60, 40, 40}},
      {21, RateRowPhs, {140, 100, 80, 80}},
      {22, RateRowPhs, {5, 5, 10, 10}},
      {23, RateRowOtherMobile, {15, 30, 60, 60}},
      {24, RateRowSameGroupMobile, {30, 30, 30, 30}},
      {24, RateRowFar, {20, 20, 20, 20}},
      {25, RateRowPhs, {180, 90, 45, 45}},
      {26, RateRowNear, {30.5f, 32.5f, 36.5f, 50}},
      {27, RateRowPhs, {50, 30, 30, 30}},
      {28, RateRowNear, {28.5f, 30.5f, 33, 45.5f}},
      {29, RateRowPhs, {70, 30, 30, 30}},
      {30, RateRowOtherMobile, {30, 30, 30, 30}},
      {31, RateRowPhs, {50, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rateTable(c.table)[c.rateRow], c.values)
        << "table " << c.table << " row " << c.rateRow;
  }
}

// Which tables price calls within the calling prefecture and same-group mobiles of their own.
TEST(RateTables, HaveSamePrefectureAndSameGroupRowsOnlyWhereGiven) {
  const std::vector<int> samePrefecture = {0, 3, 4, 20, 21, 24, 25, 27, 29, 30, 31};
  const std::vector<int> sameGroupAbsent = {6, 12, 13, 16, 18, 19, 22, 23, 28};
  std::vector<int> withSamePrefecture;
  std::vector<int> withoutSameGroup;
  for (int table = 0; table < RateTableCount; ++table) {
    const RateTable& rates = rateTable(table);
    if (isPresent(rates[RateRowSamePrefecture])) {
      withSamePrefecture.push_back(table);
    }
    if (!isPresent(rates[RateRowSameGroupMobile])) {
      withoutSameGroup.push_back(table);
    }
    for (const RateRow& row : rates) {
      if (!isPresent(row)) {
        EXPECT_EQ(row, Absent) << "table " << table;
      }
    }
  }
  EXPECT_EQ(withSamePrefecture, samePrefecture);
  EXPECT_EQ(withoutSameGroup, sameGroupAbsent);
}

TEST(RateTables, LeaveTheDefaultAndTheUnusedTablesAbsent) {
  for (int table : {DefaultRateTable, 13, 16}) {
    for (const RateRow& row : rateTable(table)) {
      EXPECT_EQ(row, Absent) << "table " << table;
    }
  }
}

TEST(AdjacentPrefectures, HoldEachServingCompanysNeighbours) {
  const PrefectureSet tokyo = {Fukushima, Niigata, Toyama, Gifu, Aichi, Shizuoka};
  const PrefectureSet tokai = {Kanagawa, Yamanashi, Nagano, Toyama, Ishikawa,
                               Fukui,    Kyoto,     Shiga,  Nara,   Wakayama};
  const PrefectureSet kansai = {Mie, Gifu, Fukui, Tottori, Okayama, Kagawa, Tokushima};
  EXPECT_EQ(adjacentPrefectures(TukaTokyo), tokyo);
  EXPECT_EQ(adjacentPrefectures(TukaTokai), tokai);
  EXPECT_EQ(adjacentPrefectures(TukaKansai), kansai);
  EXPECT_EQ(adjacentPrefectures(JphoneTokyo), tokyo);
  EXPECT_EQ(adjacentPrefectures(JphoneTokai), tokai);
  EXPECT_EQ(adjacentPrefectures(JphoneKansai), kansai);
  EXPECT_EQ(adjacentPrefectures(JphoneHokkaido), (PrefectureSet{Aomori}));
  EXPECT_EQ(adjacentPrefectures(JphoneTohoku),
            (PrefectureSet{Hokkaido, Ibaraki, Tochigi, Gunma, Nagano, Toyama}));
  EXPECT_EQ(adjacentPrefectures(JphoneHokuriku),
            (PrefectureSet{Gifu, Kyoto, Shiga, Niigata, Nagano}));
  EXPECT_EQ(adjacentPrefectures(JphoneChugoku),
            (PrefectureSet{Hyogo, Kagawa, Ehime, Tokushima, Fukuoka, Oita}));
  EXPECT_EQ(adjacentPrefectures(JphoneShikoku),
            (PrefectureSet{Wakayama, Osaka, Hyogo, Okayama, Hiroshima, Yamaguchi, Oita, Miyazaki}));
  EXPECT_EQ(adjacentPrefectures(JphoneKyushu), (PrefectureSet{Yamaguchi, Ehime}));
}

}  // namespace
}  // namespace tarivo::tuka_jphone
