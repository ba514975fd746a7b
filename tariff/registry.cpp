/*
 * Serves the display names of company groups and radio systems from two constant tables, one row
 * per enumerator, and builds a plan's printed phrase from them. Every lookup reads the row at
 * index(value) and does not check its range. The static_asserts compare each row's stored key with
 * its position, so a table written out of enumerator order fails to build instead of returning
 * another row's name.
 */
#include "tariff/registry.h"

#include <cstdio>

namespace tarivo {
namespace {

// One row of the groups' names; `group` is there only so the build check can confirm that the row
// matches its position.
struct GroupName {
  CompanyGroup group;
  Spelling name;
};
constexpr GroupName GroupNames[GroupCount] = {
    {CompanyGroup::Docomo, SPELLING("NTTドコモ")},
    {CompanyGroup::Cellular, SPELLING("セルラー")},
    {CompanyGroup::Ido, SPELLING("IDO(日本移動通信)")},
    {CompanyGroup::Tuka, SPELLING("ツーカー(ツーカーセルラー)")},
    {CompanyGroup::JphoneDigitalPhone, SPELLING("J-フォン(旧デジタルホン)")},
    {CompanyGroup::JphoneDigitalTuka, SPELLING("J-フォン(旧デジタルツーカー)")},
};
static_assert(
    [] {
      // Runs when the program is built; the first group whose row holds another group makes the
      // assertion fail.
      for (const CompanyGroup group : allGroups()) {
        if (GroupNames[index(group)].group != group) {
          return false;
        }
      }
      return true;
    }(),
    "row i of the groups' names is group i's");

// clang-format off
constexpr NetworkForms Networks[NetworkKindCount] = {
    {NetworkKind::AnalogTacs, SPELLING("アナログ TACS"),       SPELLING("TACS"),
     {SPELLING("アナログ"), SPELLING("analog")}},
    {NetworkKind::Pdc800MHz,  SPELLING("800MHzデジタル(PDC)"), SPELLING("800MHz"),
     {SPELLING("800")}},
    {NetworkKind::Pdc1500MHz, SPELLING("1.5GHzデジタル(PDC)"), SPELLING("1.5GHz"),
     {SPELLING("1.5G")}},
    {NetworkKind::CdmaOne,    SPELLING("cdmaOne"),             SPELLING("cdmaOne"),
     {SPELLING("cdma")}},
};
// clang-format on
static_assert(
    [] {
      // The same build check for the radio systems, over every NetworkKind value.
      for (const NetworkKind network : everyValue<NetworkKind, NetworkKindCount>()) {
        if (Networks[index(network)].network != network) {
          return false;
        }
      }
      return true;
    }(),
    "row i of the radio systems' names is that of radio system i");

}  // namespace

const char* groupName(CompanyGroup group) {
  // The pointer points into the constant table, so it stays valid for the whole run.
  return GroupNames[index(group)].name.text.data();
}

const Spelling& groupSpelling(CompanyGroup group) {
  return GroupNames[index(group)].name;
}

const NetworkForms& networkForms(NetworkKind network) {
  return Networks[index(network)];
}

const char* networkKindName(NetworkKind network) {
  return Networks[index(network)].name.text.data();
}

const char* shortNetworkName(NetworkKind network) {
  return Networks[index(network)].shortName.text.data();
}

void planPhrase(CompanyId company, NetworkKind network, const char* plan, const char* row,
                char* text, std::size_t size) {
  // A null or empty row label leaves out the bracket. For example, DocomoCentral, Pdc800MHz,
  // "プランA" and "近距離" give "NTTドコモ(中央) 800MHz プランA (近距離)".
  if (row != nullptr && row[0] != '\0') {
    // snprintf cuts the phrase to fit `size` and ends it with a terminator when `size` is not
    // zero; PlanPhraseSize is the room callers are given.
    std::snprintf(text, size, "%s %s %s (%s)", companyName(company), shortNetworkName(network),
                  plan, row);
  } else {
    std::snprintf(text, size, "%s %s %s", companyName(company), shortNetworkName(network), plan);
  }
}

}  // namespace tarivo
