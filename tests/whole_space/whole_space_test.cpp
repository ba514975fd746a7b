// Guards over the whole question space. Every question the dialogue accepts (11 regions x
// 47 calling x 47 called prefectures x 3 kinds of line) is run through the program's entry
// at six call lengths, and as a CSV table at one; the digests of what it writes pin every
// byte the program can print. A change that alters any report or table must update a digest
// here on purpose, and say why.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "geography/geography.h"
#include "program/program.h"
#include "support/every_plan.h"
#include "support/printing.h"
#include "support/report_sink.h"
#include "tariff/charge.h"
#include "tariff/line_rows.h"

namespace tarivo {
namespace {

constexpr int LengthCount = 6;
constexpr const char* CallLengths[LengthCount] = {"0.5", "10.5", "61", "180.5", "3600", "31622400"};

// FNV-1a 64-bit digest of the standard output of every question of a region at one call
// length, the questions in the order calling prefecture, called prefecture, kind of line.
constexpr std::uint64_t ExpectedDigests[RegionCount][LengthCount] = {
    // columns: 0.5 s, 10.5 s, 61 s; 180.5 s, 3600 s, 31622400 s
    // 1 北海道
    {0x6717e22f5695e53bu, 0x116d340baf3b7a56u, 0x109daf546c01a56cu, 0x7b1eed561eb1a37cu,
     0x6e2bf88c1f472e74u, 0xd5ceae539c872d94u},
    // 2 東北
    {0xe602d406b3703272u, 0x07b5b14ea2643cb1u, 0x7fd70a3eded1c88du, 0x2ca060c635c8228bu,
     0x560525e8b200926du, 0xfc2ba6125dbcdfc7u},
    // 3 新潟県
    {0xe8ce1bf9efb8021fu, 0x315083d9e973334au, 0x6ecbf63ad819aa16u, 0x38d24479a4e0fd82u,
     0xe43b2611c9e2ae2eu, 0xa828218b099a3680u},
    // 4 関東・甲信地域
    {0xf4acc1cd31fb729bu, 0xd628e9c2abd9aa9eu, 0xec22b7a704a331efu, 0x2910316b17b39a53u,
     0x71abb27c6215204au, 0x1fd594f07b3ca4ccu},
    // 5 北陸
    {0xf4ca101b1f65a50eu, 0xcd11fe680bbff80bu, 0xcc1de2b422084655u, 0x4e5f05a0e9b350c5u,
     0x2ca57f669e47fa69u, 0xe3642a98f77e963bu},
    // 6 中部
    {0xe3a845ef0c4c1481u, 0x44da248d63ff989du, 0x92a2bf89876aa3c1u, 0x33d61ab94b5f675du,
     0xb6c5a41b2fdc2af3u, 0xfc3885fbead96bb5u},
    // 7 関西
    {0xdefca9733329774eu, 0xe8998e9062fe744fu, 0x1b51bf03d1759da2u, 0x32f5f23bd58e5966u,
     0xfcb3ddc8145b1d93u, 0x23a6ea6c5f90ca69u},
    // 8 中国地方
    {0x593d9a15218ec731u, 0x016de0f97f600132u, 0x68fba7f95b201240u, 0x5ee8acf82ce9ae62u,
     0x2dc6a1c797aee7beu, 0x3f5d7b2a9349d5e0u},
    // 9 四国
    {0x2bb643fa7dbd6eaeu, 0x2efcc0eeabfbb539u, 0x89b1049d59c7ac63u, 0xd28ada6acf94f7d0u,
     0xa9459a74b8c2d0cau, 0xbc661d6057f09c75u},
    // 10 九州
    {0x666860d25c17cb8du, 0xd6dcb24dd1a32452u, 0x12a2899f65191df8u, 0xc05592a8b3bd1a08u,
     0xc0f48842c860586eu, 0xb7e52c36bdff327fu},
    // 11 沖縄県
    {0x354a760b10bfce77u, 0x70d5e9cb667c8f5eu, 0x279f644fdef43d0bu, 0x15a10fd9df893eb0u,
     0x1cf3913a72c7793au, 0x74799fd9a95454afu},
};

class EveryQuestionOfARegion : public testing::TestWithParam<Region> {};

TEST_P(EveryQuestionOfARegion, PrintsTheReportsPinnedByTheDigests) {
  const Region region = GetParam();
  std::FILE* prompts = support::openNullStream();
  for (int length = 0; length < LengthCount; ++length) {
    support::ReportSink sink;
    for (const Prefecture calling : allPrefectures()) {
      for (const Prefecture called : allPrefectures()) {
        for (const int destination : {1, 2, 3}) {
          char answers[64];
          const int size =
              std::snprintf(answers, sizeof answers, "%d\n%d\n%d\n%d\n%s\n", number(region),
                            number(calling), number(called), destination, CallLengths[length]);
          std::FILE* in = fmemopen(answers, static_cast<std::size_t>(size), "r");
          const ExitStatus status = runProgram({in, sink.stream(), prompts});
          std::fclose(in);
          ASSERT_EQ(status, ExitStatus::Success) << answers;
          ASSERT_TRUE(sink.wellFormed()) << "not Shift-JIS after " << answers;
        }
      }
    }
    EXPECT_EQ(sink.unassignedCharacters(), "");
    EXPECT_EQ(sink.digest(), ExpectedDigests[index(region)][length])
        << "region " << number(region) << ", " << CallLengths[length] << " s";
  }
  std::fclose(prompts);
}

INSTANTIATE_TEST_SUITE_P(Regions, EveryQuestionOfARegion, testing::ValuesIn(allRegions()));

// What one run writes on its output, in memory.
std::string runOnce(const char* answers, const CommandLine& commandLine, std::FILE* prompts) {
  std::FILE* in = fmemopen(const_cast<char*>(answers), std::strlen(answers), "r");
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  EXPECT_EQ(runProgram({in, out, prompts}, commandLine), ExitStatus::Success) << answers;
  std::fclose(out);
  std::fclose(in);
  std::string written(text, size);
  std::free(text);
  return written;
}

// The amounts of the charge rows of a report, in order: a row is two blanks and an amount
// in nine places, then three more such amounts or 21 blanks and a last one.
std::vector<long> reportAmounts(const std::string& report) {
  std::vector<long> amounts;
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    const std::string line = report.substr(start, end - start);
    start = end + 1;
    // An amount right-aligned in nine places: blanks, then digits to the end.
    const auto amountAt = [&](std::size_t at, long& amount) {
      if (line.size() < at + 9) {
        return false;
      }
      std::size_t digits = at + 9;
      while (digits > at && line[digits - 1] >= '0' && line[digits - 1] <= '9') {
        --digits;
      }
      if (digits == at + 9 || line.find_first_not_of(' ', at) < digits) {
        return false;
      }
      amount = std::strtol(line.substr(digits, at + 9 - digits).c_str(), nullptr, 10);
      return true;
    };
    long first = 0;
    if (line.rfind("  ", 0) != 0 || !amountAt(2, first)) {
      continue;
    }
    amounts.push_back(first);
    long amount = 0;
    if (amountAt(12, amount)) {
      amounts.push_back(amount);
      amountAt(22, amount);
      amounts.push_back(amount);
    }
    amountAt(32, amount);
    amounts.push_back(amount);
  }
  return amounts;
}

// The charge_yen field of every record of a CSV table but the header; its fields hold no
// comma outside quotes before that one.
std::vector<long> csvAmounts(const std::string& csv) {
  constexpr int ChargeField = 14;
  std::vector<long> amounts;
  std::size_t start = csv.find("\r\n") + 2;
  while (start < csv.size()) {
    const std::size_t end = csv.find("\r\n", start);
    const std::string record = csv.substr(start, end - start);
    start = end + 2;
    int field = 0;
    bool quoted = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= record.size(); ++i) {
      if (i < record.size() && record[i] == '"') {
        quoted = !quoted;
      } else if (i == record.size() || (record[i] == ',' && !quoted)) {
        if (field == ChargeField && i > from) {
          amounts.push_back(std::strtol(record.substr(from, i - from).c_str(), nullptr, 10));
        }
        ++field;
        from = i + 1;
      }
    }
  }
  return amounts;
}

// FNV-1a 64-bit digests of the CSV tables of every question of a region at 75 s, in the
// order calling prefecture, called prefecture, kind of line.
constexpr std::uint64_t ExpectedCsvDigests[RegionCount] = {
    0x17e3c5bf52f640e9u,  //  1 北海道
    0xb5e29112b7186db1u,  //  2 東北
    0xb6bc0861f659131au,  //  3 新潟県
    0x9f6f3f74bbb7934cu,  //  4 関東・甲信地域
    0xb44065a8fc8121dfu,  //  5 北陸
    0x3c52826fbdb374f4u,  //  6 中部
    0xca66372138349061u,  //  7 関西
    0x31ef3ea4876b8255u,  //  8 中国地方
    0x1ee2a36b8fbc7beeu,  //  9 四国
    0x24010f220fb14232u,  // 10 九州
    0xa632a2a61d93778fu,  // 11 沖縄県
};

class EveryCsvTableOfARegion : public testing::TestWithParam<Region> {};

TEST_P(EveryCsvTableOfARegion, ShowsTheReportsAmountsOneForOne) {
  const Region region = GetParam();
  std::FILE* prompts = support::openNullStream();
  CommandLine csv;
  csv.csv = true;
  support::ReportSink sink(support::ReportSink::Lines::EndedByCrLf);
  for (const Prefecture calling : allPrefectures()) {
    for (const Prefecture called : allPrefectures()) {
      for (const int line : {1, 2, 3}) {
        char answers[64];
        std::snprintf(answers, sizeof answers, "%d\n%d\n%d\n%d\n75\n", number(region),
                      number(calling), number(called), line);
        const std::string report = runOnce(answers, {}, prompts);
        const std::string table = runOnce(answers, csv, prompts);
        ASSERT_EQ(csvAmounts(table), reportAmounts(report)) << answers;
        std::fwrite(table.data(), 1, table.size(), sink.stream());
      }
    }
  }
  EXPECT_TRUE(sink.wellFormed());
  EXPECT_EQ(sink.unassignedCharacters(), "");
  EXPECT_EQ(sink.digest(), ExpectedCsvDigests[index(region)]) << "region " << number(region);
  std::fclose(prompts);
}

INSTANTIATE_TEST_SUITE_P(Regions, EveryCsvTableOfARegion, testing::ValuesIn(allRegions()));

// Call lengths from 0 to 200 s in steps of half a second, then a few long calls up to the
// longest priced.
std::vector<CallDuration> lengthLadder() {
  std::vector<CallDuration> ladder;
  for (std::int32_t whole = 0; whole <= 200; ++whole) {
    ladder.push_back({whole, false});
    if (whole < 200) {
      ladder.push_back({whole, true});
    }
  }
  for (std::int32_t whole : {601, 3600, 86400, 31622400}) {
    ladder.push_back({whole, false});
  }
  return ladder;
}

// The fields of a result that decide which rows are printed, and how.
bool sameLayout(const ChargeResult& a, const ChargeResult& b) {
  const auto groupOfRow = [](const ChargeResult& result) {
    return result.sameGroupMobile ? std::optional(result.sameGroupMobile->group) : std::nullopt;
  };
  return a.status == b.status && a.notInAllowance == b.notInAllowance &&
         a.shortDistanceRow.has_value() == b.shortDistanceRow.has_value() &&
         a.ownNetworkPhsRow.has_value() == b.ownNetworkPhsRow.has_value() &&
         groupOfRow(a) == groupOfRow(b) && a.dailyBasicCharge == b.dailyBasicCharge &&
         a.tableFormat == b.tableFormat;
}

// True when any amount of any row is smaller for the longer call (the two results have the
// same layout, so the same rows).
bool anyChargeFell(const ChargeResult& shorter, const ChargeResult& longer) {
  for (const DestinationKind line :
       {DestinationKind::Fixed, DestinationKind::Mobile, DestinationKind::Phs}) {
    const LineRows shorterRows = rowsForLine(shorter, line);
    const LineRows longerRows = rowsForLine(longer, line);
    for (std::size_t row = 0; row < longerRows.size(); ++row) {
      for (int band = 0; band < TimeBandCount; ++band) {
        if (longerRows[row].yen[band] < shorterRows[row].yen[band]) {
          return true;
        }
      }
    }
  }
  return false;
}

class EveryPlanOfACompany : public testing::TestWithParam<CompanyId> {};

TEST_P(EveryPlanOfACompany, NeverChargesLessForALongerCall) {
  const CompanyId company = GetParam();
  const std::vector<CallDuration> ladder = lengthLadder();
  support::forEachPricedPlan(
      [&](const support::PricedPlan& p) {
        if (p.plan.company != company) {
          return;
        }
        for (const Prefecture called : allPrefectures()) {
          ChargeResult previous = computeCharge({ladder[0], p.calling, called}, p.plan);
          for (std::size_t step = 1; step < ladder.size(); ++step) {
            const ChargeResult result = computeCharge({ladder[step], p.calling, called}, p.plan);
            const bool layoutKept = sameLayout(previous, result);
            if (!layoutKept || anyChargeFell(previous, result)) {
              FAIL() << (layoutKept ? "a charge fell" : "the layout changed") << " at "
                     << ladder[step].seconds() << " s: calling " << p.calling << ", called "
                     << called << ", network " << p.plan.network << ", plan " << p.plan.index
                     << ", partner " << (p.plan.partner ? index(*p.plan.partner) : -1);
            }
            previous = result;
          }
        }
      },
      [](CompanyId, NetworkKind) {});
}

INSTANTIATE_TEST_SUITE_P(Companies, EveryPlanOfACompany, testing::ValuesIn(allCompanies()));

}  // namespace
}  // namespace tarivo
