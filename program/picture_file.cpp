/*
 * Opens the named file through OutputFile with a full-buffered UTF-8 stream over it, and on commit
 * flushes that stream before committing the file. When a step fails, the new file is abandoned and
 * errno is set back to the first cause, which the message printers report.
 */
#include "program/picture_file.h"

#include <cerrno>
#include <cstring>

#include "answer_text/outside_text.h"

namespace tarivo {

bool openPicture(OutputFile& file, Utf8Stream& utf8, const char* path) {
  if (!file.open(path)) {
    return false;
  }
  if (!utf8.open(file.stream(), _IOFBF)) {
    const int cause = errno;
    file.abandon();
    errno = cause;
    return false;
  }
  return true;
}

bool commitPicture(OutputFile& file, Utf8Stream& utf8) {
  errno = 0;
  const bool converted = std::fflush(utf8.stream()) == 0 && std::ferror(utf8.stream()) == 0;
  // A failed flush or error flag that left errno at zero is reported as EIO.
  const int cause = errno != 0 ? errno : EIO;
  utf8.close();
  if (!converted) {
    file.abandon();
    errno = cause;
    return false;
  }
  return file.commit();
}

void printPictureWritten(std::FILE* messages, const char* path) {
  std::fputs("図を ", messages);
  printOutsideText(messages, path);
  std::fputs(" に書きました\n", messages);
  std::fflush(messages);
}

void printPictureFailure(std::FILE* messages, const char* path, int cause) {
  std::fputs("tarivo: 図を ", messages);
  printOutsideText(messages, path);
  std::fprintf(messages, " に書けません (%s)\n", std::strerror(cause));
  std::fflush(messages);
}

}  // namespace tarivo
