// The pieces of the sentence that answers a ranking, written before its heading: the plan
// as the answer names it (company, radio system in a few letters, plan) and amounts of yen
// with thousands separators. The ranking of a call and the bills of a log both use them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tariff/types.h"

namespace tarivo {

// The radio system in a few letters, as it is known: TACS, 800MHz, 1.5GHz, cdmaOne.
const char* shortNetworkName(NetworkKind network);

// Writes "NTTドコモ(中央) 800MHz プランA" into `text`, and " (近距離)" after it where a row
// label is given.
void planPhrase(CompanyId company, NetworkKind network, const char* plan, const char* row,
                char* text, std::size_t size);

// Room for any plan phrase.
constexpr std::size_t PlanPhraseSize = 256;

// Writes the amount with a comma every three digits: 12,190, -2,290.
void groupedNumber(std::int64_t amount, char* text, std::size_t size);

}  // namespace tarivo
