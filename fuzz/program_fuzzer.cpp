// Runs the whole program on arbitrary bytes as its answers, with the output and the prompts
// written to memory. Every run must end with status 0, 1 or -1; a report must be valid text
// and end with the closing notes, a rejection must end with the range error line, and a run
// whose answers ended must have written nothing after the copyright line.
//
// clang compiles the program's texts as UTF-8 (it has no Shift-JIS execution character
// set), so this build's output is checked as UTF-8; the GCC builds check Shift-JIS.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/program.h"

static_assert(sizeof("円") == 4, "the fuzz build compiles the program's texts as UTF-8");

namespace {

// Collects what a stream writes in memory.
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
    return std::string(text_, size_);
  }

 private:
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

[[noreturn]] void wrong(const char* what) {
  std::fprintf(stderr, "the program went wrong: %s\n", what);
  std::abort();
}

// Well-formed UTF-8 of shortest form, without surrogates, and no control character but the
// line end.
bool isValidText(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if (lead < 0x20 && lead != '\n') {
        return false;
      }
      ++at;
      continue;
    }
    int length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (at + length > text.size()) {
      return false;
    }
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) {
        return false;
      }
      code = code << 6 | (next & 0x3f);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      return false;
    }
    at += length;
  }
  return true;
}

bool endsWith(const std::string& text, const char* tail) {
  const std::size_t length = std::strlen(tail);
  return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

constexpr const char* CopyrightLineEnd = "開発チーム\n";
constexpr const char* LastClosingNote =
    "  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。\n";
constexpr const char* RejectionEnd = "開発チーム\nエラー: 範囲外の数値です。\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> bytes(data, data + size);
  std::FILE* answers = fmemopen(bytes.data(), bytes.size(), "r");
  MemoryStream output;
  MemoryStream prompts;
  const int status = tarivo::runProgram({answers, output.stream(), prompts.stream()});
  std::fclose(answers);
  const std::string report = output.close();
  const std::string dialogue = prompts.close();

  if (!isValidText(report) || !isValidText(dialogue)) {
    wrong("the output is not valid UTF-8 text");
  }
  switch (status) {
    case tarivo::ExitSuccess:
      if (!endsWith(report, LastClosingNote)) {
        wrong("a report does not end with the closing notes");
      }
      break;
    case tarivo::ExitFailure:
      if (!endsWith(report, RejectionEnd)) {
        wrong("a rejection wrote more than the banner and the range error line");
      }
      break;
    case tarivo::ExitNoAnswer:
      if (!endsWith(report, CopyrightLineEnd)) {
        wrong("a run without answers wrote more than the banner");
      }
      break;
    default:
      wrong("an exit status other than 0, 1 and -1");
  }
  return 0;
}
