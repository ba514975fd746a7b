/*
 * Folds text in its own encoding, one character at a time: characterLength measures each
 * character, ASCII bytes are copied (lowered if asked), and other characters are decoded to a code
 * point by utf8CodePoint or shiftJisCodePoint. The loop in fold picks at most one fold (full-width
 * ASCII, spaces, minus, half-width kana with a following mark, marked vowels, hiragana), then
 * appendCodePoint writes the result back in the same encoding. Where no fold applies, or Shift-JIS
 * cannot write the result, the original bytes are copied. widthFolded and nameKey differ only in
 * the FoldRules they pass, and nameKey trims a result that fits.
 */
#include "text/fold.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/characters.h"
#include "text/encoded_text.h"

namespace tarivo {
namespace {

using CodePoint = std::uint32_t;

constexpr CodePoint IdeographicSpace = 0x3000;
constexpr CodePoint MinusSign = 0x2212;
constexpr CodePoint FirstFullWidthAscii = 0xff01;  // ！
constexpr CodePoint LastFullWidthAscii = 0xff5e;   // ～
constexpr CodePoint FirstHalfWidthKana = 0xff61;   // ｡
constexpr CodePoint LastHalfWidthKana = 0xff9f;    // ﾟ
// Both marks lie inside the half-width range, so a mark with nothing to join goes through
// FullWidthKana on its own, to U+309B or U+309C.
constexpr CodePoint HalfWidthVoicedMark = 0xff9e;
constexpr CodePoint HalfWidthSemiVoicedMark = 0xff9f;
constexpr CodePoint FirstHiragana = 0x3041;  // ぁ
constexpr CodePoint LastHiragana = 0x3096;   // ゖ
constexpr CodePoint FirstKatakana = 0x30a1;  // ァ
constexpr CodePoint LastKatakana = 0x30f6;   // ヶ
constexpr CodePoint KatakanaVu = 0x30f4;     // ヴ
constexpr CodePoint KatakanaU = 0x30a6;      // ウ

// The full-width character of each half-width one, from ｡ (U+FF61) to ﾟ (U+FF9F).
constexpr std::array<CodePoint, LastHalfWidthKana - FirstHalfWidthKana + 1> FullWidthKana = {
    0x3002, 0x300c, 0x300d, 0x3001, 0x30fb, 0x30f2, 0x30a1, 0x30a3,  // ｡｢｣､･ｦｧｨ
    0x30a5, 0x30a7, 0x30a9, 0x30e3, 0x30e5, 0x30e7, 0x30c3, 0x30fc,  // ｩｪｫｬｭｮｯｰ
    0x30a2, 0x30a4, 0x30a6, 0x30a8, 0x30aa, 0x30ab, 0x30ad, 0x30af,  // ｱｲｳｴｵｶｷｸ
    0x30b1, 0x30b3, 0x30b5, 0x30b7, 0x30b9, 0x30bb, 0x30bd, 0x30bf,  // ｹｺｻｼｽｾｿﾀ
    0x30c1, 0x30c4, 0x30c6, 0x30c8, 0x30ca, 0x30cb, 0x30cc, 0x30cd,  // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x30ce, 0x30cf, 0x30d2, 0x30d5, 0x30d8, 0x30db, 0x30de, 0x30df,  // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x30e0, 0x30e1, 0x30e2, 0x30e4, 0x30e6, 0x30e8, 0x30e9, 0x30ea,  // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x30eb, 0x30ec, 0x30ed, 0x30ef, 0x30f3, 0x309b, 0x309c,          // ﾙﾚﾛﾜﾝﾞﾟ
};

// Full-width signs of Shift-JIS's first row and the ASCII they stand for.
struct ShiftJisSign {
  std::uint16_t code;
  char ascii;
};
// The ASCII sign gives the full-width code point by its offset from '!': ',' (0x2c) gives U+FF01 +
// 0x0b = U+FF0C. The entry for 0x8140 is never reached, because shiftJisCodePoint checks that code
// first and returns the ideographic space.
constexpr ShiftJisSign ShiftJisSigns[] = {
    {0x8140, ' '}, {0x8143, ','}, {0x8144, '.'}, {0x8146, ':'}, {0x8147, ';'}, {0x8148, '?'},
    {0x8149, '!'}, {0x814d, '`'}, {0x814f, '^'}, {0x8151, '_'}, {0x815e, '/'}, {0x815f, '\\'},
    {0x8160, '~'}, {0x8162, '|'}, {0x8169, '('}, {0x816a, ')'}, {0x816d, '['}, {0x816e, ']'},
    {0x816f, '{'}, {0x8170, '}'}, {0x817b, '+'}, {0x817c, '-'}, {0x8181, '='}, {0x8183, '<'},
    {0x8184, '>'}, {0x8190, '$'}, {0x8193, '%'}, {0x8194, '#'}, {0x8195, '&'}, {0x8196, '*'},
    {0x8197, '@'},
};

// Kana signs of Shift-JIS and their code points.
struct ShiftJisKanaSign {
  std::uint16_t code;
  CodePoint point;
};
constexpr ShiftJisKanaSign ShiftJisKanaSigns[] = {
    {0x8141, 0x3001}, {0x8142, 0x3002}, {0x8145, 0x30fb}, {0x814a, 0x309b},
    {0x814b, 0x309c}, {0x815b, 0x30fc}, {0x8175, 0x300c}, {0x8176, 0x300d},
};

// The Latin vowels with a circumflex or a macron that Hepburn writes for long vowels, and
// their plain letters.
struct MarkedVowel {
  CodePoint point;
  char plain;
};
constexpr MarkedVowel MarkedVowels[] = {
    {0x00c2, 'a'}, {0x00e2, 'a'}, {0x0100, 'a'}, {0x0101, 'a'}, {0x00ca, 'e'},
    {0x00ea, 'e'}, {0x0112, 'e'}, {0x0113, 'e'}, {0x00ce, 'i'}, {0x00ee, 'i'},
    {0x012a, 'i'}, {0x012b, 'i'}, {0x00d4, 'o'}, {0x00f4, 'o'}, {0x014c, 'o'},
    {0x014d, 'o'}, {0x00db, 'u'}, {0x00fb, 'u'}, {0x016a, 'u'}, {0x016b, 'u'},
};

// A character as the fold sees it: its code point where the fold may change it, or nothing
// (it is copied as it is).
std::optional<CodePoint> utf8CodePoint(std::string_view character) {
  const auto byte = [&](std::size_t i) {
    return CodePoint{static_cast<unsigned char>(character[i])};
  };
  // Only two- and three-byte sequences are decoded, so characters outside these, such as four-byte
  // ones, stay unfolded. For example, é (C3 A9) gives (0x03 << 6) | 0x29 = U+00E9.
  if (character.size() == 2 && (byte(0) & 0xe0) == 0xc0) {
    return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
  }
  if (character.size() == 3 && (byte(0) & 0xf0) == 0xe0) {
    return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
  }
  return std::nullopt;
}

std::optional<CodePoint> shiftJisCodePoint(std::string_view character) {
  const auto byte = [&](std::size_t i) {
    return unsigned{static_cast<unsigned char>(character[i])};
  };
  if (character.size() == 1) {
    // Single bytes 0xA1 to 0xDF are half-width katakana and map in order onto U+FF61 to U+FF9F, so
    // 0xB1 gives U+FF71 (ｱ).
    if (byte(0) >= 0xa1 && byte(0) <= 0xdf) {
      return FirstHalfWidthKana + (byte(0) - 0xa1);
    }
    return std::nullopt;
  }
  if (character.size() != 2) {
    return std::nullopt;
  }
  // The two bytes are read as one big-endian code, lead byte high, to match the tables.
  const unsigned code = byte(0) << 8 | byte(1);
  if (code == 0x8140) {
    return IdeographicSpace;
  }
  for (const ShiftJisSign& sign : ShiftJisSigns) {
    if (sign.code == code) {
      return FirstFullWidthAscii + (static_cast<unsigned char>(sign.ascii) - 0x21);
    }
  }
  for (const ShiftJisKanaSign& sign : ShiftJisKanaSigns) {
    if (sign.code == code) {
      return sign.point;
    }
  }
  // Full-width digits, upper-case letters and lower-case letters each follow their ASCII order, so
  // 0x8260 + 2 gives Ｃ (U+FF23).
  if (code >= 0x824f && code <= 0x8258) {
    return FirstFullWidthAscii + ('0' - 0x21) + (code - 0x824f);
  }
  if (code >= 0x8260 && code <= 0x8279) {
    return FirstFullWidthAscii + ('A' - 0x21) + (code - 0x8260);
  }
  if (code >= 0x8281 && code <= 0x829a) {
    return FirstFullWidthAscii + ('a' - 0x21) + (code - 0x8281);
  }
  if (code >= 0x829f && code <= 0x82f1) {
    return FirstHiragana + (code - 0x829f);
  }
  // Katakana has two runs because trail byte 0x7f is skipped: 0x8340 to 0x837e give U+30A1 to
  // U+30DF, and 0x8380 starts again at U+30E0, so 0x8396 gives ヶ (U+30F6).
  if (code >= 0x8340 && code <= 0x837e) {
    return FirstKatakana + (code - 0x8340);
  }
  if (code >= 0x8380 && code <= 0x8396) {
    return 0x30e0 + (code - 0x8380);
  }
  return std::nullopt;
}

// Writes a code point that the fold made, in the encoding; false where Shift-JIS has no
// such character here (the original bytes are written then).
bool appendCodePoint(FoldedText& out, CodePoint point, Encoding encoding) {
  if (encoding == Encoding::Utf8) {
    if (point < 0x80) {
      out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
      out.push_back(static_cast<char>(0xc0 | point >> 6));
      out.push_back(static_cast<char>(0x80 | (point & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xe0 | point >> 12));
      out.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (point & 0x3f)));
    }
    return true;
  }
  unsigned code = 0;
  // Full-width ASCII has already been folded to a code point below 0x80 by now, so in Shift-JIS it
  // is written as one byte.
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
    return true;
  }
  // The ranges mirror those of shiftJisCodePoint. Hiragana stops at U+3093, so ゔ to ゖ find no code
  // and return false.
  if (point >= FirstHiragana && point <= 0x3093) {
    code = 0x829f + (point - FirstHiragana);
  } else if (point >= FirstKatakana && point <= 0x30df) {
    code = 0x8340 + (point - FirstKatakana);
  } else if (point >= 0x30e0 && point <= LastKatakana) {
    code = 0x8380 + (point - 0x30e0);
  } else {
    // Zero stands for "no code"; no table code is zero, so a match always leaves it set.
    for (const ShiftJisKanaSign& sign : ShiftJisKanaSigns) {
      if (sign.point == point) {
        code = sign.code;
      }
    }
  }
  if (code == 0) {
    return false;
  }
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xff));
  return true;
}

// The full-width katakana of a half-width letter and the mark that may follow it (ｶﾞ, ﾊﾟ),
// and whether the mark was joined to it.
struct JoinedKana {
  CodePoint point;
  bool markJoined;
};

// halfWidth must lie in U+FF61 to U+FF9F, since it indexes FullWidthKana directly. A voiced letter
// is the next code point (カ U+30AB to ガ U+30AC) and a semi-voiced one the second (ハ U+30CF to パ
// U+30D1).
JoinedKana fullWidthKana(CodePoint halfWidth, std::optional<CodePoint> next) {
  const CodePoint base = FullWidthKana[halfWidth - FirstHalfWidthKana];
  const bool canBeVoiced = (base >= 0x30ab && base <= 0x30c8) ||      // カ to ト
                           (base >= 0x30cf && base <= 0x30db);        // ハ to ホ
  const bool takesSemiVoicedMark = base >= 0x30cf && base <= 0x30db;  // ハ to ホ
  // ヴ is not ウ + 1, so it is chosen by name before the general voiced rule.
  if (next == HalfWidthVoicedMark && base == KatakanaU) {
    return {KatakanaVu, true};
  }
  if (next == HalfWidthVoicedMark && canBeVoiced) {
    return {base + 1, true};
  }
  if (next == HalfWidthSemiVoicedMark && takesSemiVoicedMark) {
    return {base + 2, true};
  }
  return {base, false};
}

// widthFolded sets none of these rules and nameKey sets all three; the width folds themselves
// always apply.
struct FoldRules {
  bool kanaAsKatakana;
  bool lowerCase;
  bool plainVowels;
};

FoldedText fold(std::string_view text, Encoding encoding, FoldRules rules) {
  FoldedText out;
  const auto codePointAt = [&](std::size_t at, std::size_t length) {
    const std::string_view character = bytesAt(text, at, length);
    return encoding == Encoding::Utf8 ? utf8CodePoint(character) : shiftJisCodePoint(character);
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at, encoding);
    const char first = text[at];
    // A byte below 0x80 is always a one-byte ASCII character in both encodings, since Shift-JIS
    // lead bytes start at 0x81.
    if (static_cast<unsigned char>(first) < 0x80) {
      out.push_back(rules.lowerCase ? lowerCase(first) : first);
      at += length;
      continue;
    }
    std::optional<CodePoint> point = codePointAt(at, length);
    std::size_t taken = length;
    std::optional<CodePoint> folded;
    // The code point is kept below 0x80, so appendCodePoint writes one byte: Ａ (U+FF21) gives 'A',
    // or 'a' under nameKey.
    if (point && *point >= FirstFullWidthAscii && *point <= LastFullWidthAscii) {
      const char ascii = static_cast<char>(*point - FirstFullWidthAscii + 0x21);
      folded = static_cast<unsigned char>(rules.lowerCase ? lowerCase(ascii) : ascii);
    } else if (point == IdeographicSpace) {
      folded = ' ';
    } else if (point == MinusSign) {
      folded = '-';
    } else if (point && *point >= FirstHalfWidthKana && *point <= LastHalfWidthKana) {
      std::optional<CodePoint> next;
      if (at + length < text.size()) {
        next = codePointAt(at + length, characterLength(text, at + length, encoding));
      }
      const JoinedKana kana = fullWidthKana(*point, next);
      folded = kana.point;
      if (kana.markJoined) {
        taken += characterLength(text, at + length, encoding);
      }
    } else if (point && rules.plainVowels) {
      for (const MarkedVowel& vowel : MarkedVowels) {
        if (vowel.point == *point) {
          folded = static_cast<unsigned char>(vowel.plain);
        }
      }
    }
    // Hiragana has no other fold, so it is taken as it stands and only shifted to katakana below.
    if (!folded && point && rules.kanaAsKatakana && *point >= FirstHiragana &&
        *point <= LastHiragana) {
      folded = *point;  // made katakana below
    }
    // The shift is 0x60: お (U+304A) gives オ (U+30AA). Folds from half-width kana are already
    // katakana or the U+309B/U+309C marks, so this leaves them unchanged.
    if (folded && rules.kanaAsKatakana && *folded >= FirstHiragana && *folded <= LastHiragana) {
      *folded += FirstKatakana - FirstHiragana;
    }
    // The copy covers every character taken, so a joined mark is copied with its letter when the
    // result cannot be written.
    if (!folded || !appendCodePoint(out, *folded, encoding)) {
      out.append(bytesAt(text, at, taken));
    }
    at += taken;
  }
  return out;
}

}  // namespace

FoldedText widthFolded(std::string_view text, Encoding encoding) {
  // Only the width folds apply; case, hiragana and marked vowels are kept.
  return fold(text, encoding, {false, false, false});
}

FoldedText nameKey(std::string_view text, Encoding encoding) {
  const FoldedText folded = fold(text, encoding, {true, true, true});
  if (!folded.fits()) {
    return folded;  // cut: it matches no name
  }
  // Trimming comes after folding, so an ideographic space at either end has already become ' ' and
  // is trimmed too.
  return FoldedText(trimmed(folded.view()));
}

}  // namespace tarivo
