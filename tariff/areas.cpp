#include "tariff/areas.h"

#include <cstdint>

#include "tariff/registry.h"

namespace tarivo {
namespace {

// The areas in which the roaming arrangements differ.
enum Area {
  Hokkaido,  // 北海道
  Tohoku,    // 青森県 to 福島県
  Niigata,   // 新潟県
  Kanto,     // 群馬県 to 神奈川県, and 長野県
  Hokuriku,  // 富山県 to 福井県
  Tokai,     // 岐阜県 to 三重県
  Kansai,    // 滋賀県 to 兵庫県
  Chugoku,   // 鳥取県 to 山口県
  Shikoku,   // 香川県 to 高知県
  Kyushu,    // 福岡県 to 鹿児島県
  Okinawa,   // 沖縄県
  AreaCount
};

// clang-format off
constexpr Area AreaOfPrefecture[PrefectureCount] = {
    Hokkaido,
    Tohoku, Tohoku, Tohoku, Tohoku, Tohoku, Tohoku,
    Kanto, Kanto, Kanto, Kanto, Kanto, Kanto, Kanto, Kanto,
    Niigata,
    Kanto,
    Hokuriku, Hokuriku, Hokuriku,
    Tokai, Tokai, Tokai, Tokai,
    Kansai, Kansai, Kansai, Kansai, Kansai, Kansai,
    Chugoku, Chugoku, Chugoku, Chugoku, Chugoku,
    Shikoku, Shikoku, Shikoku, Shikoku,
    Kyushu, Kyushu, Kyushu, Kyushu, Kyushu, Kyushu, Kyushu,
    Okinawa,
};

// Who roams where, by the kind of subscriber.
enum Roamer {
  CellularRoamer,         // セルラー companies 9 to 15
  OkinawaCellularRoamer,  // 沖縄セルラー
  IdoRoamer,              // IDO
  TukaJphoneRoamer,       // ツーカー and J-フォン(旧デジタルホン)
  DigitalTukaRoamer,      // J-フォン(旧デジタルツーカー)
  RoamerCount
};

// The roaming partners of each kind of subscriber in each area, ended by -1.
constexpr std::int16_t Partners[RoamerCount][AreaCount][3] = {
    // Hokkaido    Tohoku        Niigata       Kanto         Hokuriku      Tokai         Kansai        Chugoku       Shikoku       Kyushu        Okinawa
    {{-1},         {-1},         {-1},         {17, 2, -1},  {-1},         {17, 4, -1},  {-1},         {-1},         {-1},         {-1},         {-1}},
    {{-1},         {-1},         {-1},         {17, -1},     {-1},         {17, -1},     {-1},         {-1},         {-1},         {-1},         {-1}},
    {{9, 0, -1},   {10, 1, -1},  {10, 2, -1},  {-1},         {11, 3, -1},  {-1},         {12, 5, -1},  {13, 6, -1},  {14, 7, -1},  {15, 8, -1},  {16, 8, -1}},
    {{24, -1},     {25, -1},     {25, -1},     {-1},         {26, -1},     {-1},         {-1},         {27, -1},     {28, -1},     {29, -1},     {29, -1}},
    {{-1},         {-1},         {-1},         {21, 18, -1}, {-1},         {22, 19, -1}, {23, 20, -1}, {-1},         {-1},         {-1},         {-1}},
};
// clang-format on

constexpr std::int16_t NoPartners[1] = {-1};

constexpr CompanyId OkinawaCellular = 16;

}  // namespace

IdList roamingPartners(CompanyId subscriber, Prefecture calling) {
  Roamer roamer;
  switch (groupOf(subscriber)) {
    case 0:
      return IdList(NoPartners);
    case 1:
      roamer = subscriber == OkinawaCellular ? OkinawaCellularRoamer : CellularRoamer;
      break;
    case 2:
      roamer = IdoRoamer;
      break;
    case 3:
    case 4:
      roamer = TukaJphoneRoamer;
      break;
    default:
      roamer = DigitalTukaRoamer;
      break;
  }
  return IdList(Partners[roamer][AreaOfPrefecture[calling]]);
}

CompanyId groupCompanyInPrefecture(CompanyGroup group, Prefecture prefecture) {
  for (CompanyId company : companiesInPrefecture(prefecture)) {
    if (groupOf(company) == group) {
      return company;
    }
  }
  return -1;
}

IdList commonNetworkKinds(CompanyId company, CompanyId partner) {
  static std::int16_t common[5];
  for (std::int16_t& slot : common) {
    slot = 0;
  }
  int count = 0;
  for (NetworkKind own : networkKindsOf(company)) {
    for (NetworkKind theirs : networkKindsOf(partner)) {
      if (own == theirs) {
        common[count++] = static_cast<std::int16_t>(own);
      }
    }
  }
  common[count] = -1;
  return IdList(common);
}

int classifyArea(CompanyId serving, Prefecture called, IdList adjacent) {
  if (serviceArea(serving).contains(called)) {
    return AreaOwn;
  }
  if (adjacent.contains(called)) {
    return AreaAdjacent;
  }
  return AreaOther;
}

}  // namespace tarivo
