#include "report/answer.h"

#include <cstdio>

#include "tariff/registry.h"

namespace tarivo {

void groupedNumber(std::int64_t amount, char* text, std::size_t size) {
  char digits[24];
  // The magnitude as an unsigned number: the most negative amount has no positive twin.
  const std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  const int count =
      std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(magnitude));
  std::size_t used = 0;
  const auto put = [&](char c) {
    if (used + 1 < size) {
      text[used++] = c;
    }
  };
  if (amount < 0) {
    put('-');
  }
  for (int i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) {
      put(',');
    }
    put(digits[i]);
  }
  if (size > 0) {
    text[used] = '\0';
  }
}

}  // namespace tarivo
