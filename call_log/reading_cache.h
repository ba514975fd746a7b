// Remembers the values of texts already read, so that a log, which names the same few
// prefectures and kinds of line again and again, reads each text once. A fixed table of
// short texts: a hash of the text chooses a set of two slots, which hold the last two texts
// that fell there. A text is found only if it is one of those, byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace tarivo {

// SetBits: the table has 2^SetBits sets of two slots; enough for the texts a log may spell.
template <typename Value, int SetBits>
class ReadingCache {
 public:
  // Texts longer than this are not kept.
  static constexpr std::size_t LongestText = 30;

  std::optional<Value> find(std::string_view text) const {
    if (text.empty() || text.size() > LongestText) {
      return std::nullopt;
    }
    for (const Slot& slot : sets_[setOf(text)].slots) {
      if (slot.size == text.size() && sameBytes(slot.text.data(), text)) {
        return slot.value;
      }
    }
    return std::nullopt;
  }

  void keep(std::string_view text, Value value) {
    if (text.empty() || text.size() > LongestText) {
      return;
    }
    Set& set = sets_[setOf(text)];
    Slot& slot = set.slots[set.next];
    set.next ^= 1;  // the other slot goes next
    std::memcpy(slot.text.data(), text.data(), text.size());
    slot.size = static_cast<std::uint8_t>(text.size());
    slot.value = value;
  }

 private:
  struct Slot {
    std::array<char, LongestText> text{};
    std::uint8_t size = 0;  // 0: empty
    Value value{};
  };
  struct Set {
    std::array<Slot, 2> slots{};
    std::uint8_t next = 0;
  };
  static constexpr std::size_t SetCount = std::size_t{1} << SetBits;

  // True when `kept` begins with the text's bytes. Compared eight bytes at a time in place:
  // the texts are short, and a call to memcmp costs more than comparing them.
  static bool sameBytes(const char* kept, std::string_view text) {
    std::size_t at = 0;
    for (; text.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
      std::uint64_t a;
      std::uint64_t b;
      std::memcpy(&a, kept + at, sizeof a);
      std::memcpy(&b, text.data() + at, sizeof b);
      if (a != b) {
        return false;
      }
    }
    for (; at < text.size(); ++at) {
      if (kept[at] != text[at]) {
        return false;
      }
    }
    return true;
  }

  // The set of a text, from its size and five of its bytes spread over it (the first, the
  // last and three between), mixed so that the few dozen names of a log spread over the sets.
  static std::size_t setOf(std::string_view text) {
    const std::size_t size = text.size();
    const auto byteAt = [&](std::size_t at) {
      return std::uint64_t{static_cast<unsigned char>(text[at])};
    };
    std::uint64_t mixed = byteAt(0) | byteAt(size / 3) << 8 | byteAt(size / 2) << 16 |
                          byteAt(2 * size / 3) << 24 | byteAt(size - 1) << 32 |
                          std::uint64_t{size} << 40;
    mixed ^= mixed >> 23;
    mixed *= 0x9e3779b97f4a7c15u;  // 2^64 / the golden ratio: the top bits take from all
    return static_cast<std::size_t>(mixed >> (64 - SetBits));
  }

  std::array<Set, SetCount> sets_{};
};

}  // namespace tarivo
