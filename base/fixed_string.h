// A short text held in place, up to a fixed capacity of bytes, always ended by a null
// character: what a reader makes of the text it was given (folded, trimmed, joined), and what
// a writer puts together before it prints. Bytes that would not fit are left out, and the
// string remembers that it was cut, so that a caller can refuse a text too long to look at
// rather than read a part of it. Nothing is allocated.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarivo {

template <std::size_t Capacity>
class FixedString {
  static_assert(Capacity > 0, "room for the ending null character at least");

 public:
  constexpr FixedString() = default;
  constexpr explicit FixedString(std::string_view text) { append(text); }

  constexpr void push_back(char c) {
    if (size_ + 1 >= Capacity) {
      cut_ = true;
      return;
    }
    bytes_[size_++] = c;
    bytes_[size_] = '\0';
  }
  constexpr void append(std::string_view text) {
    for (const char c : text) {
      push_back(c);
    }
  }
  constexpr void clear() {
    size_ = 0;
    bytes_[0] = '\0';
    cut_ = false;
  }

  constexpr std::string_view view() const { return {bytes_.data(), size_}; }
  constexpr const char* c_str() const { return bytes_.data(); }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  // False when some bytes were left out for want of room.
  constexpr bool fits() const { return !cut_; }
  static constexpr std::size_t capacity() { return Capacity - 1; }

  friend constexpr bool operator==(const FixedString& a, const FixedString& b) {
    return a.view() == b.view();
  }

 private:
  std::array<char, Capacity> bytes_{};
  std::size_t size_ = 0;
  bool cut_ = false;
};

}  // namespace tarivo
