// A picture written to the file a person named, whole or not at all (see output_file.h for
// what happens to whatever stands at the name), in UTF-8: the program's texts are turned
// into UTF-8 on their way to the file.
#pragma once

#include <cerrno>
#include <cstdio>

#include "program/output_file.h"
#include "program/utf8_stream.h"

namespace tarivo {

// Writes the picture that `draw` draws to the file named (or, for "-", to `output`, which
// the caller has set up in UTF-8). On failure writes one line on `messages` naming the file
// and the reason, and gives false.
template <typename Draw>
bool writePicture(const char* path, std::FILE* output, std::FILE* messages, Draw draw);

// The line that says the picture was written, or why it could not be.
void printPictureWritten(std::FILE* messages, const char* path);
void printPictureFailure(std::FILE* messages, const char* path, int cause);

// Opens the file and the UTF-8 stream into it; false, with errno telling why, when either
// cannot be had.
bool openPicture(OutputFile& file, Utf8Stream& utf8, const char* path);
// Writes out what the UTF-8 stream holds and the file; false, with errno telling why and
// nothing left behind, when anything failed.
bool commitPicture(OutputFile& file, Utf8Stream& utf8);

template <typename Draw>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the output, then the messages, as ever
bool writePicture(const char* path, std::FILE* output, std::FILE* messages, Draw draw) {
  if (path[0] == '-' && path[1] == '\0') {
    draw(output);
    return true;  // the output is checked with the rest of what goes to it
  }
  OutputFile file;
  Utf8Stream utf8;
  if (!openPicture(file, utf8, path)) {
    printPictureFailure(messages, path, errno);
    return false;
  }
  draw(utf8.stream());
  if (!commitPicture(file, utf8)) {
    printPictureFailure(messages, path, errno);
    return false;
  }
  return true;
}

}  // namespace tarivo
