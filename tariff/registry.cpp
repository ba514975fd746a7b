#include "tariff/registry.h"

#include <array>
#include <cstdint>

#include "tariff/identifiers.h"
#include "tariff/prefecture_set.h"

namespace tarivo {
namespace {

constexpr const char* GroupNames[GroupCount] = {
    /* 0 */ "NTTドコモ",
    /* 1 */ "セルラー",
    /* 2 */ "IDO(日本移動通信)",
    /* 3 */ "ツーカー(ツーカーセルラー)",
    /* 4 */ "J-フォン(旧デジタルホン)",
    /* 5 */ "J-フォン(旧デジタルツーカー)",
};

constexpr const char* NetworkKindNames[NetworkKindCount] = {
    /* 0 */ "アナログ TACS",
    /* 1 */ "800MHzデジタル(PDC)",
    /* 2 */ "1.5GHzデジタル(PDC)",
    /* 3 */ "cdmaOne",
};

struct Company {
  const char* name;
  CompanyGroup group;
  std::int16_t serviceArea[14];  // prefectures, ended by -1
  std::int16_t networkKinds[5];  // in listing order, ended by -1
};

constexpr std::int16_t End = -1;

// clang-format off
constexpr Company Companies[CompanyCount] = {
    /*  0 */ {"NTTドコモ北海道", GroupDocomo,
              {Hokkaido, End},
              {Network800MHz, End}},
    /*  1 */ {"NTTドコモ東北", GroupDocomo,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, End},
              {Network800MHz, End}},
    /*  2 */ {"NTTドコモ(中央)", GroupDocomo,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Niigata,
               Nagano, End},
              {Network800MHz, Network1500MHz, End}},
    /*  3 */ {"NTTドコモ北陸", GroupDocomo,
              {Toyama, Ishikawa, Fukui, End},
              {Network800MHz, End}},
    /*  4 */ {"NTTドコモ東海", GroupDocomo,
              {Gifu, Shizuoka, Aichi, Mie, End},
              {Network800MHz, Network1500MHz, End}},
    /*  5 */ {"NTTドコモ関西", GroupDocomo,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo, End},
              {Network800MHz, Network1500MHz, End}},
    /*  6 */ {"NTTドコモ中国", GroupDocomo,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi, End},
              {Network800MHz, End}},
    /*  7 */ {"NTTドコモ四国", GroupDocomo,
              {Kagawa, Tokushima, Ehime, Kochi, End},
              {Network800MHz, End}},
    /*  8 */ {"NTTドコモ九州", GroupDocomo,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima, Okinawa, End},
              {Network800MHz, End}},
    /*  9 */ {"北海道セルラー", GroupCellular,
              {Hokkaido, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 10 */ {"東北セルラー", GroupCellular,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 11 */ {"北陸セルラー", GroupCellular,
              {Toyama, Ishikawa, Fukui, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 12 */ {"関西セルラー", GroupCellular,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 13 */ {"中国セルラー", GroupCellular,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 14 */ {"四国セルラー", GroupCellular,
              {Kagawa, Tokushima, Ehime, Kochi, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 15 */ {"九州セルラー", GroupCellular,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 16 */ {"沖縄セルラー", GroupCellular,
              {Okinawa, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 17 */ {"IDO(日本移動通信)", GroupIdo,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano, Gifu,
               Shizuoka, Aichi, Mie, End},
              {Network800MHz, NetworkAnalog, NetworkCdmaOne, End}},
    /* 18 */ {"ツーカーセルラー東京", GroupTuka,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano, End},
              {Network1500MHz, End}},
    /* 19 */ {"ツーカーセルラー東海", GroupTuka,
              {Gifu, Shizuoka, Aichi, Mie, End},
              {Network1500MHz, End}},
    /* 20 */ {"ツーカーホン関西", GroupTuka,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo, End},
              {Network1500MHz, End}},
    /* 21 */ {"ジェイフォン東京", GroupJphoneDigitalPhone,
              {Gunma, Tochigi, Ibaraki, Saitama, Chiba, Yamanashi, Tokyo, Kanagawa, Nagano, End},
              {Network1500MHz, End}},
    /* 22 */ {"ジェイフォン東海", GroupJphoneDigitalPhone,
              {Gifu, Shizuoka, Aichi, Mie, End},
              {Network1500MHz, End}},
    /* 23 */ {"ジェイフォン関西", GroupJphoneDigitalPhone,
              {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo, End},
              {Network1500MHz, End}},
    /* 24 */ {"ジェイフォン北海道", GroupJphoneDigitalTuka,
              {Hokkaido, End},
              {Network1500MHz, End}},
    /* 25 */ {"ジェイフォン東北", GroupJphoneDigitalTuka,
              {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima, Niigata, End},
              {Network1500MHz, End}},
    /* 26 */ {"ジェイフォン北陸", GroupJphoneDigitalTuka,
              {Toyama, Ishikawa, Fukui, End},
              {Network1500MHz, End}},
    /* 27 */ {"ジェイフォン中国", GroupJphoneDigitalTuka,
              {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi, End},
              {Network1500MHz, End}},
    /* 28 */ {"ジェイフォン四国", GroupJphoneDigitalTuka,
              {Kagawa, Tokushima, Ehime, Kochi, End},
              {Network1500MHz, End}},
    /* 29 */ {"ジェイフォン九州", GroupJphoneDigitalTuka,
              {Fukuoka, Saga, Nagasaki, Oita, Kumamoto, Miyazaki, Kagoshima, Okinawa, End},
              {Network1500MHz, End}},
};

// The companies operating in each prefecture, in ascending order, ended by -1.
constexpr std::int16_t CompaniesInPrefecture[PrefectureCount][5] = {
    /*  0 北海道 */ {DocomoHokkaido, HokkaidoCellular, JphoneHokkaido, End},
    /*  1 青森県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  2 秋田県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  3 岩手県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  4 山形県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  5 宮城県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  6 福島県 */ {DocomoTohoku, TohokuCellular, JphoneTohoku, End},
    /*  7 群馬県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /*  8 栃木県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /*  9 茨城県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 10 埼玉県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 11 千葉県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 12 山梨県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 13 東京都 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 14 神奈川県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 15 新潟県 */ {DocomoCentral, TohokuCellular, JphoneTohoku, End},
    /* 16 長野県 */ {DocomoCentral, Ido, TukaTokyo, JphoneTokyo, End},
    /* 17 富山県 */ {DocomoHokuriku, HokurikuCellular, JphoneHokuriku, End},
    /* 18 石川県 */ {DocomoHokuriku, HokurikuCellular, JphoneHokuriku, End},
    /* 19 福井県 */ {DocomoHokuriku, HokurikuCellular, JphoneHokuriku, End},
    /* 20 岐阜県 */ {DocomoTokai, Ido, TukaTokai, JphoneTokai, End},
    /* 21 静岡県 */ {DocomoTokai, Ido, TukaTokai, JphoneTokai, End},
    /* 22 愛知県 */ {DocomoTokai, Ido, TukaTokai, JphoneTokai, End},
    /* 23 三重県 */ {DocomoTokai, Ido, TukaTokai, JphoneTokai, End},
    /* 24 滋賀県 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 25 京都府 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 26 大阪府 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 27 奈良県 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 28 和歌山県 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 29 兵庫県 */ {DocomoKansai, KansaiCellular, TukaKansai, JphoneKansai, End},
    /* 30 鳥取県 */ {DocomoChugoku, ChugokuCellular, JphoneChugoku, End},
    /* 31 岡山県 */ {DocomoChugoku, ChugokuCellular, JphoneChugoku, End},
    /* 32 島根県 */ {DocomoChugoku, ChugokuCellular, JphoneChugoku, End},
    /* 33 広島県 */ {DocomoChugoku, ChugokuCellular, JphoneChugoku, End},
    /* 34 山口県 */ {DocomoChugoku, ChugokuCellular, JphoneChugoku, End},
    /* 35 香川県 */ {DocomoShikoku, ShikokuCellular, JphoneShikoku, End},
    /* 36 徳島県 */ {DocomoShikoku, ShikokuCellular, JphoneShikoku, End},
    /* 37 愛媛県 */ {DocomoShikoku, ShikokuCellular, JphoneShikoku, End},
    /* 38 高知県 */ {DocomoShikoku, ShikokuCellular, JphoneShikoku, End},
    /* 39 福岡県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 40 佐賀県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 41 長崎県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 42 大分県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 43 熊本県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 44 宮崎県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 45 鹿児島県 */ {DocomoKyushu, KyushuCellular, JphoneKyushu, End},
    /* 46 沖縄県 */ {DocomoKyushu, OkinawaCellular, JphoneKyushu, End},
};
// clang-format on

// The own service area of each company as a set, for the area test.
constexpr std::array<PrefectureSet, CompanyCount> ServiceAreaSets = [] {
  std::array<PrefectureSet, CompanyCount> sets = {};
  for (CompanyId company = 0; company < CompanyCount; ++company) {
    sets[company] = PrefectureSet(IdList(Companies[company].serviceArea));
  }
  return sets;
}();

// The company of each group in each prefecture, or -1: the first company of the group in
// the prefecture's list, worked out when the program is built.
constexpr std::array<std::array<std::int16_t, PrefectureCount>, GroupCount> GroupCompanyIn = [] {
  std::array<std::array<std::int16_t, PrefectureCount>, GroupCount> companies = {};
  for (auto& byPrefecture : companies) {
    byPrefecture.fill(End);
  }
  for (Prefecture prefecture = 0; prefecture < PrefectureCount; ++prefecture) {
    for (const std::int16_t company : CompaniesInPrefecture[prefecture]) {
      if (company < 0) {
        break;
      }
      std::int16_t& slot = companies[Companies[company].group][prefecture];
      if (slot < 0) {
        slot = company;
      }
    }
  }
  return companies;
}();

}  // namespace

const char* groupName(CompanyGroup group) {
  return GroupNames[group];
}

const char* networkKindName(NetworkKind network) {
  return NetworkKindNames[network];
}

CompanyGroup groupOf(CompanyId company) {
  return Companies[company].group;
}

const char* companyName(CompanyId company) {
  return Companies[company].name;
}

IdList companiesInPrefecture(Prefecture prefecture) {
  return IdList(CompaniesInPrefecture[prefecture]);
}

IdList serviceArea(CompanyId company) {
  return IdList(Companies[company].serviceArea);
}

bool inServiceArea(CompanyId company, Prefecture prefecture) {
  return ServiceAreaSets[company].contains(prefecture);
}

CompanyId groupCompanyInPrefecture(CompanyGroup group, Prefecture prefecture) {
  return GroupCompanyIn[group][prefecture];
}

IdList networkKindsOf(CompanyId company) {
  return IdList(Companies[company].networkKinds);
}

}  // namespace tarivo
