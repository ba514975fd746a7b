/*
 * Checks the fixed data of the tuka_jphone engine: each company's plan records and plan name list,
 * the tariff record each tariff has in each serving company's area, the rate tables those records
 * point at, and each company's adjacent prefectures. A plan reaches its charges through
 * PlanRecord::tariff; tariffRecord(tariff, serving) gives an optional TariffRecord, and its
 * optional rateTable is read through rateTable(). The tests only read these tables, so they share
 * no state and may run in any order. PrintTo lets googletest show TariffRecord values in failure
 * messages.
 */
#include "tariff/engines/tuka_jphone/tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/listed.h"
#include "support/printing.h"

namespace tarivo::tuka_jphone {

// Defined in the same namespace as TariffRecord so googletest finds it by argument-dependent
// lookup; without it a failing comparison of optional<TariffRecord> would print raw bytes. A
// record with no rate table prints table -1, and all four parameters are always printed.
void PrintTo(const TariffRecord& record, std::ostream* out) {
  *out << "{format " << index(record.tableFormat) << ", routine " << index(record.routine)
       << ", table " << (record.rateTable ? index(*record.rateTable) : -1) << ", P "
       << record.parameters[0] << ' ' << record.parameters[1] << ' ' << record.parameters[2] << ' '
       << record.parameters[3] << '}';
}

namespace {

using enum CompanyId;
using support::listed;

TEST(PlanRecords, HoldEachCompanysPlansBetweenTheFirstAndTheLastName) {
  // count is the expected number of plans; first and last are the names of records 0 and count -
  // 1.
  struct Case {
    CompanyId company;
    std::size_t count;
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
    // Tags every failure in this loop body with its company, since all twelve cases run inside one
    // test.
    SCOPED_TRACE(testing::Message() << "company " << c.company);
    const PlanRecords& records = plans(c.company);
    // ASSERT_EQ returns from the whole test, skipping later companies; it must stop here because
    // records[c.count - 1] would read past the end of a shorter list.
    ASSERT_EQ(records.size(), c.count);
    EXPECT_STREQ(records[0].name, c.first);
    EXPECT_STREQ(records[c.count - 1].name, c.last);
    // The plan list holds the same names, as many.
    const PlanNameList names = planList(c.company);
    // Guards the names[plan] reads below in the same way.
    ASSERT_EQ(names.size(), c.count);
    for (std::size_t plan = 0; plan < c.count; ++plan) {
      // EXPECT_STREQ compares the text, so this holds whether or not the list hands out the same
      // pointers as the records.
      EXPECT_STREQ(names[plan], records[plan].name);
    }
  }
}

// Names must match byte for byte, so any rewriting of kana or of ASCII punctuation into full-width
// forms fails here.
TEST(PlanRecords, KeepTheStoredSpellingOfUnusualNames) {
  // The ベ of this name alone is katakana.
  EXPECT_STREQ(plans(TukaTokyo)[6].name, "しゃ\u30D9ローホットプラン");
  // Plan 4 spells the same sound with the hiragana form, so the two neighbouring names differ only
  // in that one character.
  EXPECT_STREQ(plans(TukaTokyo)[4].name, "しゃべロープラン");
  // ASCII blanks, parentheses and ampersand.
  EXPECT_STREQ(plans(TukaTokai)[3].name, "ライト (フリートークタイプ)");
  EXPECT_STREQ(plans(TukaTokai)[6].name, "ナイト&ホリデー ライト (フリートークタイプ)");
  EXPECT_STREQ(plans(TukaTokai)[7].name, "ナイト&ホリデー ミドル (フリートークタイプ)");
  EXPECT_STREQ(plans(JphoneKansai)[4].name, "トークパックS");
  EXPECT_STREQ(plans(JphoneTohoku)[3].name, "スーパーローコール「しっかり者プラン」");
}

// The cases show that two plans may share a tariff and differ only in fee: JphoneHokkaido plans 6
// and 7 both use JphoneHokkaidoMottoMotto3, at 7400/3000 and 13000/10000 yen.
TEST(PlanRecords, PairEachPlanWithItsFeesAndTariff) {
  struct Case {
    CompanyId company;
    int plan;
    int basicCharge;
    int includedCharge;
    Tariff tariff;
  };
  const Case cases[] = {
      {TukaTokyo, 0, 1990, 0, Tariff::TukaTokyoFirst},
      {TukaTokyo, 7, 4700, 2000, Tariff::TukaTokyoShaberaNight},
      {TukaTokai, 8, 1800, 400, Tariff::TukaTokaiFreeTalkPetit},
      {TukaTokai, 9, 2200, 0, Tariff::TukaTokaiTsukai},
      {TukaKansai, 3, 4090, 1400, Tariff::TukaKansaiFreeTalkS},
      {JphoneTokyo, 5, 9200, 6240, Tariff::JphoneTokyoTalkPackGold},
      {JphoneTokyo, 6, 4200, 2250, Tariff::JphoneTokyoBusinessPackLight},
      {JphoneTokai, 6, 14500, 8100, Tariff::JphoneTokaiTalkPack540},
      {JphoneKansai, 0, 4400, 0, Tariff::Standard},
      {JphoneKansai, 4, 3900, 1400, Tariff::JphoneKansaiTalkPackS},
      {JphoneHokkaido, 3, 2400, 0, Tariff::JphoneHokkaidoSuperLowCall},
      {JphoneHokkaido, 6, 7400, 3000, Tariff::JphoneHokkaidoMottoMotto3},
      {JphoneHokkaido, 7, 13000, 10000, Tariff::JphoneHokkaidoMottoMotto3},
      {JphoneTohoku, 7, 6800, 0, Tariff::JphoneTohokuSuperHighCall},
      {JphoneHokuriku, 4, 6100, 0, Tariff::JphoneHokurikuFreePackL},
      {JphoneHokuriku, 5, 3800, 1500, Tariff::JphoneHokurikuFreePackH},
      {JphoneChugoku, 4, 3700, 1600, Tariff::JphoneChugokuTsuitelwa40},
      {JphoneShikoku, 4, 3700, 1600, Tariff::JphoneShikokuTsuitelwa40},
      {JphoneShikoku, 5, 5700, 3000, Tariff::JphoneShikokuTsuitelwa100},
      {JphoneKyushu, 6, 10000, 5000, Tariff::JphoneKyushuTsuitelAfter5},
      {JphoneKyushu, 7, 5800, 0, Tariff::JphoneKyushuSuperBusiness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "company " << c.company << " plan " << c.plan);
    // plans() is indexed without a check, so every case's plan must be below the count asserted in
    // the first test.
    const PlanRecord& record = plans(c.company)[c.plan];
    EXPECT_EQ(record.fee.basicCharge, c.basicCharge);
    EXPECT_EQ(record.fee.includedCharge, c.includedCharge);
    EXPECT_EQ(record.tariff, c.tariff);
  }
}

// The standard and low-call plans of every company share rows 0 and 1; the limit plan of
// the J-フォン(旧デジタルツーカー) companies differs from the low-call plan only in its fee.
TEST(PlanRecords, ShareTheStandardAndLowCallTariffs) {
  // Only the companies in TukaJphoneCompanies have plan lists in this engine; the rest are
  // skipped.
  for (const CompanyId company : allCompanies()) {
    if (!TukaJphoneCompanies.contains(company)) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << "company " << company);
    const PlanRecords& records = plans(company);
    // TukaTokyo's list starts with an extra plan (plan 0 is TukaTokyoFirst, as checked above), so
    // its standard and low-call plans sit one place later, at 1 and 2.
    EXPECT_EQ(records[company == TukaTokyo ? 1 : 0].tariff, Tariff::Standard);
    EXPECT_EQ(records[company == TukaTokyo ? 2 : 1].tariff, Tariff::LowCall);
    // For JphoneHokkaido through JphoneKyushu, plan 2 is also a LowCall plan.
    if (CompanyRange{JphoneHokkaido, JphoneKyushu}.contains(company)) {
      EXPECT_EQ(records[2].tariff, Tariff::LowCall);
    }
  }
}

// One tariff can have different records in different areas: JphoneHokkaidoSuperLowCall uses
// UnitsFromRates on TukaTokyo's table with parameters 30 under TukaTokyo, but
// WeekdayBusinessTime-format PerHalfMinute charging with no table under TukaKansai. Records whose
// routine does not read a table carry std::nullopt as rateTable.
TEST(TariffRows, HoldTheRecordOfEachServingCompany) {
  struct Case {
    Tariff tariff;
    CompanyId serving;
    // std::nullopt means tariffRecord must give no record for that tariff in that serving area, as
    // for TukaTokyoExecutive under JphoneTokyo.
    std::optional<TariffRecord> record;
  };
  const Case cases[] = {
      {Tariff::Standard,
       TukaTokyo,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::TukaTokyo,
         {10, 10, 10, 10}}}},
      {Tariff::Standard,
       JphoneKansai,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneKansai,
         {10, 10, 10, 10}}}},
      {Tariff::Standard,
       JphoneKyushu,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneKyushu,
         {10, 10, 10, 10}}}},
      {Tariff::LowCall,
       TukaKansai,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::TukaKansai,
         {14, 10, 10, 10}}}},
      {Tariff::LowCall,
       JphoneHokkaido,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneHokkaidoLowCall,
         {10, 10, 10, 10}}}},
      {Tariff::LowCall,
       JphoneTohoku,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneTohoku,
         {14, 10, 10, 10}}}},
      {Tariff::LowCall,
       JphoneKyushu,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneKyushuLowCall,
         {10, 10, 10, 10}}}},
      {Tariff::TukaTokyoExecutive,
       TukaTokyo,
       {{TableFormat::Plain, ChargeRoutine::FlatRate, std::nullopt, {20, 60, -1, -1}}}},
      {Tariff::TukaTokyoExecutive, JphoneTokyo, std::nullopt},
      {Tariff::TukaTokyoShaberooBig,
       JphoneHokuriku,
       {{TableFormat::WeekdayLunch, ChargeRoutine::PerHalfMinute, std::nullopt, {15, 7, 15, 15}}}},
      {Tariff::TukaTokyoShaberaNight,
       TukaKansai,
       {{TableFormat::Day7Night21, ChargeRoutine::Stepped, std::nullopt, {-1, -1, -1, -1}}}},
      {Tariff::TukaKansaiFreeTalkL,
       JphoneHokkaido,
       {{TableFormat::WeekdayDay9To17, ChargeRoutine::PerMinute, std::nullopt, {40, 20, 20, 20}}}},
      {Tariff::TukaKansaiMottoOtegaru,
       TukaKansai,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::TukaKansai,
         {40, 40, 40, 40}}}},
      {Tariff::TukaKansaiMottoOtegaru, JphoneKansai, std::nullopt},
      {Tariff::TukaKansaiMottoOtegaru,
       JphoneHokkaido,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneHokkaido,
         {30, 30, 30, 30}}}},
      {Tariff::JphoneTokyoTalkPackLight, TukaKansai, std::nullopt},
      {Tariff::JphoneTokyoTalkPackLight,
       JphoneTokyo,
       {{TableFormat::Plain, ChargeRoutine::PerHalfMinute, std::nullopt, {20, 20, 20, 20}}}},
      {Tariff::JphoneTokaiHiLow, TukaKansai, std::nullopt},
      {Tariff::JphoneTokaiHiLow,
       JphoneTokai,
       {{TableFormat::Plain, ChargeRoutine::UnitsFromRates, RateTableId::HiLow, {80, 80, 80, 80}}}},
      {Tariff::JphoneTokaiHiLow,
       JphoneKansai,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneKansai,
         {40, 40, 40, 40}}}},
      {Tariff::JphoneKansaiBusiness,
       JphoneKyushu,
       {{TableFormat::Plain,
         ChargeRoutine::PricesFromRates,
         RateTableId::JphoneKansaiBusiness,
         {60, 60, 60, 60}}}},
      {Tariff::JphoneKansaiLPlan,
       JphoneTokyo,
       {{TableFormat::Day17Night19,
         ChargeRoutine::PricesFromRates,
         RateTableId::JphoneKansaiLPlan,
         {60, 60, 60, 60}}}},
      {Tariff::JphoneShikokuTsuitelwa40,
       TukaTokyo,
       {{TableFormat::Plain,
         ChargeRoutine::FortyYenMinute,
         RateTableId::JphoneShikoku,
         {14, 10, 10, 10}}}},
      {Tariff::JphoneShikokuTsuitelwa100,
       JphoneShikoku,
       {{TableFormat::Plain,
         ChargeRoutine::ThirtyYenMinute,
         RateTableId::JphoneShikoku,
         {10, 10, 10, 10}}}},
      {Tariff::Unlisted41,
       JphoneHokkaido,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::Unlisted41,
         {10, 10, 10, 10}}}},
      {Tariff::JphoneTokyoLPlan,
       JphoneChugoku,
       {{TableFormat::Day17Night19, ChargeRoutine::PerMinute, std::nullopt, {110, 50, 30, 30}}}},
      {Tariff::Unlisted46, JphoneTohoku, std::nullopt},
      {Tariff::JphoneTokyoBusinessPackValue,
       JphoneTokai,
       {{TableFormat::Daily8To20, ChargeRoutine::PerHalfMinute, std::nullopt, {13, 13, 13, 26}}}},
      {Tariff::JphoneHokkaidoSuperLowCall,
       TukaTokyo,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::TukaTokyo,
         {30, 30, 30, 30}}}},
      {Tariff::JphoneHokkaidoSuperLowCall,
       TukaTokai,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::TukaTokai,
         {30, 30, 30, 30}}}},
      {Tariff::JphoneHokkaidoSuperLowCall,
       TukaKansai,
       {{TableFormat::BusinessTime, ChargeRoutine::PerHalfMinute, std::nullopt, {60, 20, 20, 20}}}},
      {Tariff::JphoneHokkaidoSuperLowCall,
       JphoneTokyo,
       {{TableFormat::Plain, ChargeRoutine::UnitsFromRates, RateTableId::HiLow, {80, 80, 80, 80}}}},
      {Tariff::JphoneHokkaidoSuperLowCall,
       JphoneHokkaido,
       {{TableFormat::Plain,
         ChargeRoutine::UnitsFromRates,
         RateTableId::JphoneHokkaidoSuperLowCall,
         {10, 10, 10, 10}}}},
      {Tariff::JphoneKyushuTsuitelAfter5,
       JphoneTokai,
       {{TableFormat::Day17Night19,
         ChargeRoutine::PerMinuteTenYenShort,
         std::nullopt,
         {20, 15, 15, 15}}}},
      {Tariff::JphoneKyushuSuperBusiness,
       TukaTokyo,
       {{TableFormat::Plain, ChargeRoutine::FlatRate, std::nullopt, {10, 33, -1, -1}}}},
      {Tariff::JphoneTohokuSuperHighCall,
       JphoneTohoku,
       {{TableFormat::Plain, ChargeRoutine::PerMinute, std::nullopt, {15, 25, 25, 25}}}},
      {Tariff::JphoneTokaiDayTimePack,
       JphoneKansai,
       {{TableFormat::Daily8To17,
         ChargeRoutine::PerMinuteTenYenShort,
         std::nullopt,
         {15, 15, 15, 25}}}},
      {Tariff::JphoneTokyoBusinessPackLight,
       JphoneTokyo,
       {{TableFormat::Daily8To20, ChargeRoutine::PerHalfMinute, std::nullopt, {15, 15, 15, 30}}}},
      {Tariff::TukaTokyoFirst,
       TukaTokyo,
       {{TableFormat::Day17Night19, ChargeRoutine::PerMinute, std::nullopt, {120, 60, 40, 40}}}},
      {Tariff::TukaTokyoFirst, JphoneTokai, std::nullopt},
      {Tariff::TukaTokyoShaberooWide,
       JphoneKyushu,
       {{TableFormat::Plain, ChargeRoutine::PerHalfMinute, std::nullopt, {10, 10, 10, 10}}}},
      {Tariff::TukaTokaiFreeTalkPetit,
       TukaTokai,
       {{TableFormat::Plain,
         ChargeRoutine::PerHalfMinuteTenYenShort,
         std::nullopt,
         {30, 30, 30, 30}}}},
  };
  for (const Case& c : cases) {
    // Compares the whole optional, so presence and every field must agree; PrintTo supplies the
    // readable output on a mismatch.
    EXPECT_EQ(tariffRecord(c.tariff, c.serving), c.record)
        << "tariff " << c.tariff << " serving " << c.serving;
  }
}

TEST(TariffRows, RepeatTheRecordsOfTheRowsTheyCopy) {
  using enum Tariff;
  // Each pair lists the copying tariff first and the one whose rows it repeats second;
  // JphoneHokkaidoMottoMotto1 and JphoneHokkaidoMottoMotto2 are each copied twice.
  const Tariff copies[][2] = {
      {SuperLowCall, JphoneHokkaidoSuperLowCall},
      {JphoneKansaiKoshaberi, JphoneTokaiHiLow},
      {JphoneTohokuMarugoTalkL, JphoneHokkaidoMottoMotto1},
      {JphoneTohokuMarugoTalkH, JphoneHokkaidoMottoMotto2},
      {JphoneHokurikuFreePackH, JphoneTohokuMarugoTalkSuper},
      {JphoneKyushuTsuitel40, JphoneHokkaidoMottoMotto1},
      {TukaTokaiTsukai, TukaKansaiMottoOtegaru},
      {JphoneKansaiTalkPackL, JphoneTokaiTalkPack270},
      {JphoneKyushuTsuitel100, JphoneHokkaidoMottoMotto2},
  };
  for (const auto& [copy, original] : copies) {
    for (const CompanyId serving : allCompanies()) {
      // Two absent records also compare equal, so a copy must be missing exactly where its
      // original is.
      if (TukaJphoneCompanies.contains(serving)) {
        EXPECT_EQ(tariffRecord(copy, serving), tariffRecord(original, serving))
            << "tariff " << copy << " serving " << serving;
      }
    }
  }
}

// ジェイフォン北海道's スーパーローコールプラン is charged, in the area of every other
// J-フォン(旧デジタルツーカー) company, as that company's own plan 3.
TEST(TariffRows, SuperLowCallOfHokkaidoFollowsEachServingCompanysOwnPlan) {
  // The tariff is found through the plan list, and the assertion below makes sure the rest of the
  // test is about the intended tariff.
  const Tariff superLowCall = plans(JphoneHokkaido)[3].tariff;
  ASSERT_EQ(superLowCall, Tariff::JphoneHokkaidoSuperLowCall);
  // position(serving) indexes ownTariffs, so that array must list one tariff per company of this
  // range, in enum order from JphoneTohoku to JphoneKyushu: five entries.
  const CompanyRange others = {JphoneTohoku, JphoneKyushu};
  const Tariff ownTariffs[] = {Tariff::JphoneTohokuShikkarimono, Tariff::JphoneHokurikuSuperLowCall,
                               Tariff::JphoneChugokuMattelwa, Tariff::JphoneShikokuMattelwa,
                               Tariff::JphoneKyushuFPlan};
  for (const CompanyId serving : allCompanies()) {
    if (!others.contains(serving)) {
      continue;
    }
    // Plan 3 of the serving company is checked against the expected tariff first, then its record
    // is compared with Hokkaido's in that area.
    const Tariff own = plans(serving)[3].tariff;
    EXPECT_EQ(own, ownTariffs[others.position(serving)]);
    EXPECT_EQ(tariffRecord(superLowCall, serving), tariffRecord(own, serving))
        << "serving " << serving;
  }
}

// The formats that the records name are those the tariffs print their charges in; none uses
// Daily8To22.
TEST(TariffRows, NeverPrintInTheFormatNoTariffUses) {
  // Walks every tariff by casting 0 to TariffCount - 1, which relies on Tariff being numbered
  // densely from 0; tariffs added later are covered without editing the test.
  for (int tariff = 0; tariff < TariffCount; ++tariff) {
    for (const CompanyId serving : allCompanies()) {
      if (!TukaJphoneCompanies.contains(serving)) {
        continue;
      }
      const std::optional<TariffRecord>& record =
          tariffRecord(static_cast<Tariff>(tariff), serving);
      // Tariffs with no record in this area have no format to check.
      if (record) {
        EXPECT_NE(record->tableFormat, TableFormat::Daily8To22)
            << "tariff " << tariff << " serving " << serving;
      }
    }
  }
}

// Every expected value is a whole or half number, which float holds exactly, so exact EXPECT_EQ
// comparison is sound.
TEST(RateTables, HoldTheRowsOfCharacteristicTables) {
  struct Case {
    RateTableId table;
    RateRow rateRow;
    RateValues values;
  };
  const Case cases[] = {
      {RateTableId::TukaTokyo, RateRow::SamePrefecture, {20, 30.5f, 31.5f, 42.5f}},
      {RateTableId::TukaTokyo, RateRow::Phs, {13, 20, 20, 20}},
      {RateTableId::TukaTokai, RateRow::Near, {19.5f, 31, 35, 48}},
      {RateTableId::TukaKansai, RateRow::OtherMobile, {16, 26.5f, 29, 40}},
      {RateTableId::JphoneTokai, RateRow::SamePrefecture, {19.5f, 31, 35, 48}},
      {RateTableId::JphoneTokai, RateRow::Near, {17.5f, 31, 31, 44}},
      {RateTableId::JphoneKansai, RateRow::Far, {12.5f, 20, 22.5f, 31.5f}},
      {RateTableId::JphoneHokkaido, RateRow::Phs, {12.5f, 19.5f, 19.5f, 19.5f}},
      {RateTableId::JphoneTohoku, RateRow::Far, {16.5f, 26.5f, 30, 41.5f}},
      {RateTableId::JphoneShikoku, RateRow::SameGroupMobile, {18, 29.5f, 32.5f, 44.5f}},
      {RateTableId::JphoneKyushu, RateRow::OtherMobile, {17, 28.5f, 31, 42.5f}},
      {RateTableId::JphoneHokkaidoLowCall, RateRow::Near, {12, 26, 29, 40}},
      {RateTableId::JphoneHokurikuLowCall, RateRow::Near, {15, 32.5f, 36.5f, 50}},
      {RateTableId::JphoneKyushuLowCall, RateRow::Far, {8.5f, 19, 20.5f, 28.5f}},
      {RateTableId::HiLow, RateRow::Near, {30, 60, 60, 60}},
      {RateTableId::JphoneHokkaidoSuperLowCall, RateRow::Far, {4, 9.5f, 10.5f, 14}},
      {RateTableId::JphoneTohokuSuperLowCall, RateRow::Phs, {70, 70, 70, 70}},
      {RateTableId::JphoneHokurikuSuperLowCall, RateRow::Near, {100, 60, 40, 40}},
      {RateTableId::JphoneHokurikuSuperLowCall, RateRow::Phs, {140, 100, 80, 80}},
      {RateTableId::JphoneChugokuMattelwa, RateRow::Phs, {5, 5, 10, 10}},
      {RateTableId::JphoneShikokuMattelwa, RateRow::OtherMobile, {15, 30, 60, 60}},
      {RateTableId::JphoneKansaiBusiness, RateRow::SameGroupMobile, {30, 30, 30, 30}},
      {RateTableId::JphoneKansaiBusiness, RateRow::Far, {20, 20, 20, 20}},
      {RateTableId::JphoneKansaiLPlan, RateRow::Phs, {180, 90, 45, 45}},
      {RateTableId::JphoneHokurikuSuperHighCall, RateRow::Near, {30.5f, 32.5f, 36.5f, 50}},
      {RateTableId::JphoneChugokuAll20, RateRow::Phs, {50, 30, 30, 30}},
      {RateTableId::Unlisted41, RateRow::Near, {28.5f, 30.5f, 33, 45.5f}},
      {RateTableId::JphoneChugokuTsuitelwa40, RateRow::Phs, {70, 30, 30, 30}},
      {RateTableId::JphoneChugokuTsuitelwa100, RateRow::OtherMobile, {30, 30, 30, 30}},
      {RateTableId::JphoneChugokuTsuitelwa250, RateRow::Phs, {50, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    // The row is an optional, so comparing it with plain values fails when the table lacks that
    // row as well as when any of its four values differ.
    EXPECT_EQ(rateTable(c.table)[index(c.rateRow)], c.values)
        << "table " << c.table << " row " << c.rateRow;
  }
}

// Which tables price calls within the calling prefecture and same-group mobiles of their own.
TEST(RateTables, HaveSamePrefectureAndSameGroupRowsOnlyWhereGiven) {
  using enum RateTableId;
  // The loop below collects tables in enum order and vector equality is order-sensitive, so these
  // lists must stay in that order; a table gaining or losing such a row makes the lists differ.
  const std::vector<RateTableId> samePrefecture = {TukaTokyo,
                                                   JphoneTokyo,
                                                   JphoneTokai,
                                                   JphoneTohokuSuperLowCall,
                                                   JphoneHokurikuSuperLowCall,
                                                   JphoneKansaiBusiness,
                                                   JphoneKansaiLPlan,
                                                   JphoneChugokuAll20,
                                                   JphoneChugokuTsuitelwa40,
                                                   JphoneChugokuTsuitelwa100,
                                                   JphoneChugokuTsuitelwa250};
  // Unused13 and Unused16 appear here because those tables have no rows at all, as the next test
  // checks.
  const std::vector<RateTableId> sameGroupAbsent = {JphoneHokkaido,
                                                    JphoneHokkaidoLowCall,
                                                    Unused13,
                                                    Unused16,
                                                    HiLow,
                                                    JphoneHokkaidoSuperLowCall,
                                                    JphoneChugokuMattelwa,
                                                    JphoneShikokuMattelwa,
                                                    Unlisted41};
  std::vector<RateTableId> withSamePrefecture;
  std::vector<RateTableId> withoutSameGroup;
  // Covers every table id by casting its position, so new tables are checked without editing the
  // lists' loop.
  for (int position = 0; position < RateTableCount; ++position) {
    const auto table = static_cast<RateTableId>(position);
    const RateTable& rates = rateTable(table);
    if (rates[index(RateRow::SamePrefecture)].has_value()) {
      withSamePrefecture.push_back(table);
    }
    if (!rates[index(RateRow::SameGroupMobile)].has_value()) {
      withoutSameGroup.push_back(table);
    }
  }
  EXPECT_EQ(withSamePrefecture, samePrefecture);
  EXPECT_EQ(withoutSameGroup, sameGroupAbsent);
}

// rateTable also takes an empty id, which is what a record without a rate table holds; it must
// yield a table whose rows are all absent, as Unused13 and Unused16 do.
TEST(RateTables, LeaveTheDefaultAndTheUnusedTablesAbsent) {
  for (const std::optional<RateTableId> table :
       {std::optional<RateTableId>(), std::optional(RateTableId::Unused13),
        std::optional(RateTableId::Unused16)}) {
    for (const std::optional<RateValues>& row : rateTable(table)) {
      // An empty id is printed as -1.
      EXPECT_FALSE(row.has_value()) << "table " << (table ? index(*table) : -1);
    }
  }
}

TEST(AdjacentPrefectures, HoldEachServingCompanysNeighbours) {
  using enum Prefecture;
  // Each of these three sets serves two companies: TukaTokyo and JphoneTokyo, TukaTokai and
  // JphoneTokai, TukaKansai and JphoneKansai.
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
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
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
