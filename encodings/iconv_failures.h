// What the C library's iconv_open and iconv return when they fail, (iconv_t) -1 and
// (size_t) -1, named once for every converter of the program.
#pragma once

#include <iconv.h>

#include <cstddef>

namespace tarivo {

// iconv_open could not make the converter.
// NOLINTNEXTLINE(performance-no-int-to-ptr): the C library's own value
inline const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

// iconv could not convert the text (errno says why).
inline constexpr std::size_t ConversionFailed = static_cast<std::size_t>(-1);

}  // namespace tarivo
