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

template <typename Value>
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
  static constexpr std::size_t SetCount = 128;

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

  // The set of a text, from its size and its first and last bytes: the few names of a log
  // differ there already, and any two that fall in one set are still told apart by their
  // bytes.
  static std::size_t setOf(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto second = static_cast<unsigned char>(text[text.size() / 2]);
    const auto last = static_cast<unsigned char>(text.back());
    const std::uint32_t mixed =
        (static_cast<std::uint32_t>(text.size()) * 31u + first) * 31u + second * 7u + last;
    return (mixed ^ (mixed >> 7)) % SetCount;
  }

  std::array<Set, SetCount> sets_{};
};

}  // namespace tarivo
