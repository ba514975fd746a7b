/*
 * Maps a prefecture to the region whose menu entry lists it, by searching member lists kept per
 * region in menu order. The lists, not the order of the Prefecture enumeration, decide where a
 * prefecture belongs. 新潟県 sits among the 関東 prefectures in that order but forms a region of its
 * own here.
 */
#include "geography/menu_regions.h"

#include <span>

namespace tarivo {
namespace {

using enum Prefecture;

// The prefectures each menu entry lists, in the menu's order; a region named after a
// prefecture lists that prefecture alone.
constexpr Prefecture HokkaidoMembers[] = {Hokkaido};
constexpr Prefecture TohokuMembers[] = {Aomori, Akita, Iwate, Yamagata, Miyagi, Fukushima};
constexpr Prefecture NiigataMembers[] = {Niigata};
constexpr Prefecture KantoKoshinMembers[] = {Gunma, Tochigi,  Ibaraki,   Saitama, Chiba,
                                             Tokyo, Kanagawa, Yamanashi, Nagano};
constexpr Prefecture HokurikuMembers[] = {Toyama, Ishikawa, Fukui};
constexpr Prefecture ChubuMembers[] = {Gifu, Shizuoka, Aichi, Mie};
constexpr Prefecture KansaiMembers[] = {Shiga, Kyoto, Osaka, Nara, Wakayama, Hyogo};
constexpr Prefecture ChugokuMembers[] = {Tottori, Okayama, Shimane, Hiroshima, Yamaguchi};
constexpr Prefecture ShikokuMembers[] = {Kagawa, Tokushima, Ehime, Kochi};
constexpr Prefecture KyushuMembers[] = {Fukuoka,  Saga,     Nagasaki, Oita,
                                        Kumamoto, Miyazaki, Kagoshima};
constexpr Prefecture OkinawaMembers[] = {Okinawa};

// Indexed by index(region). Each span takes its array's length, so lists of different lengths
// share one table.
constexpr std::span<const Prefecture> MenuMembers[RegionCount] = {
    HokkaidoMembers, TohokuMembers, NiigataMembers, KantoKoshinMembers,
    HokurikuMembers, ChubuMembers,  KansaiMembers,  ChugokuMembers,
    ShikokuMembers,  KyushuMembers, OkinawaMembers,
};

}  // namespace

// Walks the regions in menu order and returns the first whose list holds the prefecture. The
// eleven lists hold 47 entries, one for each prefecture, so the order of the walk does not change
// the answer.
Region menuRegionOf(Prefecture prefecture) {
  for (const Region region : allRegions()) {
    for (const Prefecture member : MenuMembers[index(region)]) {
      if (member == prefecture) {
        return region;
      }
    }
  }
  return Region::Hokkaido;  // not reached: every prefecture is listed once
}

}  // namespace tarivo
