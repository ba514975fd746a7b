// The reader and the writers of moments allocate nothing: they run inside a program that
// allocates nothing of its own. This test binary counts every allocation made through
// operator new, which is how the C++ library allocates.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "calendar/moment_reader.h"
#include "calendar/moment_text.h"

namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace tarivo {
namespace {

TEST(Moments, AreReadAndWrittenWithoutAllocating) {
  const char* const texts[] = {
      "1999-12-23 21:30", "1999-12-23T21:30:05",
      "休日 21:30",       "土曜日 21:30",
      "saturday 9:05",    "now",
      "1999-02-29 10:00", "25:00",
      "土曜日の夜",       "",
  };
  const UnixTime present{946000000};
  const std::size_t before = allocations;
  std::size_t written = 0;
  for (const char* text : texts) {
    const MomentReading reading = readMoment(text, present);
    if (reading.moment) {
      written += canonicalText(*reading.moment).view().size();
      written += headingText(*reading.moment).view().size();
    } else {
      written += describeMomentFault(reading.fault)[0] != '\0' ? 1 : 0;
    }
  }
  EXPECT_EQ(allocations, before);
  EXPECT_GT(written, 0U);
}

}  // namespace
}  // namespace tarivo
