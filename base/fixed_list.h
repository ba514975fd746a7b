// A short list of values held in place, up to a fixed capacity: the lists of the tariff
// tables (companies, radio systems, roaming partners) and the small lists the library
// works out (the radio systems two companies share, the blocks of a company). It is copied
// by value, so a list that a function returns belongs to its caller; it is walked with a
// range-for and compared element by element.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace tarivo {

template <typename T, std::size_t Capacity>
class FixedList {
  static_assert(Capacity <= 255, "the count is held in one byte");

 public:
  constexpr FixedList() = default;

  // The values in order; there are at most Capacity of them.
  constexpr FixedList(std::initializer_list<T> values) {
    for (const T& value : values) {
      push_back(value);
    }
  }

  // Appends a value. The capacities are chosen, and checked at compile time, so that every
  // list has room; a list that would overflow all the same ends the program rather than write
  // past its end (at compile time, it does not build).
  constexpr void push_back(const T& value) {
    if (size_ == Capacity) {
      std::abort();
    }
    values_[size_++] = value;
  }

  static constexpr std::size_t capacity() { return Capacity; }

  // Keeps the first `count` values; a count past the end keeps them all.
  constexpr void truncate(std::size_t count) {
    if (count < size_) {
      size_ = static_cast<std::uint8_t>(count);
    }
  }

  constexpr T* begin() { return values_.data(); }
  constexpr T* end() { return values_.data() + size_; }
  constexpr const T* begin() const { return values_.data(); }
  constexpr const T* end() const { return values_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr T& operator[](std::size_t position) { return values_[position]; }
  constexpr const T& operator[](std::size_t position) const { return values_[position]; }
  constexpr const T& front() const { return values_[0]; }

  constexpr bool contains(const T& value) const {
    for (const T& entry : *this) {
      if (entry == value) {
        return true;
      }
    }
    return false;
  }

  friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
    if (a.size_ != b.size_) {
      return false;
    }
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a.values_[i] == b.values_[i])) {
        return false;
      }
    }
    return true;
  }

 private:
  std::array<T, Capacity> values_ = {};
  std::uint8_t size_ = 0;
};

}  // namespace tarivo
