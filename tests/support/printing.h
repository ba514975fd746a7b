// Prints the identifiers of the tariff library (its scoped enumerations) as their numbers,
// so that test messages and GoogleTest's reports of values can show them.
#pragma once

#include <ostream>
#include <type_traits>

namespace tarivo {

template <typename Enum>
requires std::is_enum_v<Enum> &&(!std::is_convertible_v<Enum, int>)std::ostream& operator<<(
    std::ostream& out, Enum value) {
  return out << static_cast<int>(value);
}

// The enumerations of the engines' own tables.
namespace cellular {
using tarivo::operator<<;
}  // namespace cellular
namespace ido {
using tarivo::operator<<;
}  // namespace ido
namespace tuka_jphone {
using tarivo::operator<<;
}  // namespace tuka_jphone

}  // namespace tarivo
