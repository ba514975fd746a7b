// A stream that collects what is written to it in memory, for tests and fuzz targets that
// run the program on streams of their own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarivo::support {

class MemoryStream {
 public:
  MemoryStream() : stream_(open_memstream(&text_, &size_)) {}
  ~MemoryStream() { std::free(text_); }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  std::FILE* stream() const { return stream_; }

  // Closes the stream and gives what was written.
  std::string close() {
    std::fclose(stream_);
    return {text_, size_};
  }

 private:
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

}  // namespace tarivo::support
