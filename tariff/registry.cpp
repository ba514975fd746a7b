#include "tariff/registry.h"

namespace tarivo {
namespace {

constexpr Spelling GroupNames[GroupCount] = {
    /* 0 */ SPELLING("NTTドコモ"),
    /* 1 */ SPELLING("セルラー"),
    /* 2 */ SPELLING("IDO(日本移動通信)"),
    /* 3 */ SPELLING("ツーカー(ツーカーセルラー)"),
    /* 4 */ SPELLING("J-フォン(旧デジタルホン)"),
    /* 5 */ SPELLING("J-フォン(旧デジタルツーカー)"),
};

constexpr const char* NetworkKindNames[NetworkKindCount] = {
    /* 0 */ "アナログ TACS",
    /* 1 */ "800MHzデジタル(PDC)",
    /* 2 */ "1.5GHzデジタル(PDC)",
    /* 3 */ "cdmaOne",
};

}  // namespace

const char* groupName(CompanyGroup group) {
  return GroupNames[index(group)].text.data();
}

const Spelling& groupSpelling(CompanyGroup group) {
  return GroupNames[index(group)];
}

const char* networkKindName(NetworkKind network) {
  return NetworkKindNames[index(network)];
}

}  // namespace tarivo
