// Remembers the values of texts already read, so that a log, which names the same few
// prefectures and kinds of line again and again, reads each text once. A fixed table of
// short texts: a hash of the text chooses a set of two slots, which hold the last two texts
// that fell there. A text is found only if it is one of those, byte for byte.
//
// Measured on the whole bill (cachegrind, Release; benchmarks/SPEED.md): without the cache,
// reading every name anew, the bill benchmark takes 64% more instructions (474 million against
// 290 million; `--bill` of 18,300 calls: 52%); with a plainer cache (a byte-by-byte hash, the
// kept text compared as a string) 2.7% more (298 million; `--bill`: 1.6%). Hence the key of
// words below.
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
  static_assert(SetBits >= 0 && SetBits < 16);

 public:
  // Texts longer than this are not kept.
  static constexpr std::size_t LongestText = 30;

  std::optional<Value> find(std::string_view text) const {
    if (text.empty() || text.size() > LongestText) {
      return std::nullopt;
    }
    const Key key = keyOf(text);
    for (const Slot& slot : sets_[setOf(key)].slots) {
      if (slot.key == key && (text.size() <= Key::WholeText || sameMiddle(slot, text))) {
        return slot.value;
      }
    }
    return std::nullopt;
  }

  void keep(std::string_view text, Value value) {
    if (text.empty() || text.size() > LongestText) {
      return;
    }
    const Key key = keyOf(text);
    Set& set = sets_[setOf(key)];
    Slot& slot = set.slots[set.next];
    set.next ^= 1;  // the other slot goes next
    slot.key = key;
    std::memcpy(slot.text.data(), text.data(), text.size());
    slot.value = value;
  }

 private:
  // A text's size and its first and last bytes, eight of each at most: all of a text of up
  // to WholeText bytes, and so the text itself.
  struct Key {
    static constexpr std::size_t WholeText = 2 * sizeof(std::uint64_t);

    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::uint64_t size = 0;  // 0: an empty slot

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Slot {
    Key key;
    std::array<char, LongestText> text{};
    Value value{};
  };
  struct Set {
    std::array<Slot, 2> slots{};
    std::uint8_t next = 0;
  };
  static constexpr std::size_t SetCount = std::size_t{1} << SetBits;

  // The words overlap where the text is shorter than two of them; a text of fewer than four
  // bytes is all in the head.
  static Key keyOf(std::string_view text) {
    Key key;
    key.size = text.size();
    if (text.size() >= sizeof(std::uint64_t)) {
      std::memcpy(&key.head, text.data(), sizeof key.head);
      std::memcpy(&key.tail, text.data() + text.size() - sizeof key.tail, sizeof key.tail);
    } else if (text.size() >= sizeof(std::uint32_t)) {
      std::uint32_t head;
      std::uint32_t tail;
      std::memcpy(&head, text.data(), sizeof head);
      std::memcpy(&tail, text.data() + text.size() - sizeof tail, sizeof tail);
      key.head = head;
      key.tail = tail;
    } else {
      for (const char c : text) {
        key.head = key.head << 8 | static_cast<unsigned char>(c);
      }
    }
    return key;
  }

  // True when the bytes of a text longer than WholeText, between its head and its tail, are
  // those of the slot's text (whose key is the text's). That middle is at most
  // LongestText - WholeText bytes: two words, which may overlap, cover it.
  static bool sameMiddle(const Slot& slot, std::string_view text) {
    static_assert(LongestText - Key::WholeText <= 2 * sizeof(std::uint64_t));
    const std::size_t last = text.size() - Key::WholeText;  // where the second word begins
    return sameWord(slot, text, sizeof(std::uint64_t)) && sameWord(slot, text, last);
  }

  // The eight bytes at `at` of the slot's text and of the text are the same.
  static bool sameWord(const Slot& slot, std::string_view text, std::size_t at) {
    std::uint64_t kept;
    std::uint64_t read;
    std::memcpy(&kept, slot.text.data() + at, sizeof kept);
    std::memcpy(&read, text.data() + at, sizeof read);
    return kept == read;
  }

  // The set of a key, its words mixed so that the few dozen names of a log spread over the
  // sets.
  static std::size_t setOf(const Key& key) {
    if constexpr (SetBits == 0) {
      return 0;
    } else {
      std::uint64_t mixed = key.head ^ (key.tail + key.size) * 0xc2b2ae3d27d4eb4fu;
      mixed ^= mixed >> 32;
      mixed *= 0x9e3779b97f4a7c15u;  // 2^64 / the golden ratio: the top bits take from all
      return static_cast<std::size_t>(mixed >> (64 - SetBits));
    }
  }

  std::array<Set, SetCount> sets_{};
};

}  // namespace tarivo
