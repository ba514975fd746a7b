// A read-only view of a constant list of identifiers (prefectures, companies, radio systems)
// stored in a fixed-capacity array and ended by the first negative entry. The view can be
// walked with a range-for and searched; it never reads past the end marker.
#pragma once

#include <cstdint>

namespace tarivo {

class IdList {
 public:
  class Iterator {
   public:
    explicit constexpr Iterator(const std::int16_t* at) : at_(at) {}
    constexpr int operator*() const { return *at_; }
    constexpr Iterator& operator++() {
      ++at_;
      return *this;
    }
    struct End {};
    constexpr bool operator!=(End) const { return *at_ >= 0; }
    constexpr bool operator==(End) const { return *at_ < 0; }

   private:
    const std::int16_t* at_;
  };

  // `first` points at the first slot of a list that holds a negative entry after its last
  // identifier.
  explicit constexpr IdList(const std::int16_t* first) : first_(first) {}

  constexpr Iterator begin() const { return Iterator(first_); }
  // A member, like begin(), for range-for; it needs nothing of the list.
  constexpr Iterator::End end() const { return {}; }  // NOLINT(readability-convert-member-functions-to-static)
  constexpr bool empty() const { return first_[0] < 0; }
  constexpr int front() const { return first_[0]; }

  constexpr bool contains(int id) const {
    for (int entry : *this) {
      if (entry == id) {
        return true;
      }
    }
    return false;
  }

 private:
  const std::int16_t* first_;
};

}  // namespace tarivo
