// The file a picture is written to, written whole or not at all: the picture goes to a new
// file beside the one named (in the same folder, so that it can take that name), through a
// stream that turns the program's texts into UTF-8; once every byte of it is on disk the
// new file takes the name, replacing any file of that name. When anything fails, the new
// file is removed and the file named is left as it was.
#pragma once

#include <cerrno>
#include <cstdio>

#include "program/utf8_stream.h"

namespace tarivo {

// Closed by a call, like the UTF-8 stream it holds.
class PictureFile {
 public:
  PictureFile() = default;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  // Creates the new file beside `path`; false, with errno telling why, when it cannot be.
  bool open(const char* path);

  // Where the picture is written, in the program's text encoding.
  std::FILE* stream() const { return utf8_.stream(); }

  // Writes out what is held and gives the new file the name; false, with errno telling why
  // and the new file removed, when any write failed or the file cannot take the name.
  bool commit();

  // Removes the new file (when commit was not called or failed, nothing else is needed).
  void abandon();

 private:
  static constexpr std::size_t MostPathBytes = 4'096;

  const char* path_ = nullptr;
  char temporary_[MostPathBytes + 16] = {};
  std::FILE* file_ = nullptr;
  Utf8Stream utf8_;
};

// Writes the picture that `draw` draws to the file named (or, for "-", to `output`, which
// the caller has set up in UTF-8). On failure writes one line on `messages` naming the file
// and the reason, and gives false.
template <typename Draw>
bool writePicture(const char* path, std::FILE* output, std::FILE* messages, Draw draw);

// The line that says the picture was written, or why it could not be.
void printPictureWritten(std::FILE* messages, const char* path);
void printPictureFailure(std::FILE* messages, const char* path, int cause);

template <typename Draw>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the output, then the messages, as ever
bool writePicture(const char* path, std::FILE* output, std::FILE* messages, Draw draw) {
  if (path[0] == '-' && path[1] == '\0') {
    draw(output);
    return true;  // the output is checked with the rest of what goes to it
  }
  PictureFile file;
  if (!file.open(path)) {
    printPictureFailure(messages, path, errno);
    return false;
  }
  draw(file.stream());
  if (!file.commit()) {
    printPictureFailure(messages, path, errno);
    return false;
  }
  return true;
}

}  // namespace tarivo
