#include "program/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "answer_text/outside_text.h"

namespace tarivo {

bool PictureFile::open(const char* path) {
  path_ = path;
  const std::size_t length = std::strlen(path);
  if (length == 0) {
    errno = ENOENT;
    return false;
  }
  if (length > MostPathBytes) {
    errno = ENAMETOOLONG;
    return false;
  }
  // The new file's name: the name given with ".XXXXXX" after it, which mkstemp fills in.
  std::memcpy(temporary_, path, length);
  std::memcpy(temporary_ + length, ".XXXXXX", sizeof ".XXXXXX");
  const int descriptor = mkstemp(temporary_);
  if (descriptor < 0) {
    temporary_[0] = '\0';
    return false;
  }
  // mkstemp makes the file readable by its owner alone; a picture is as readable as any
  // file the user makes.
  const mode_t mask = umask(0);
  umask(mask);
  file_ = fchmod(descriptor, 0666 & ~mask) == 0 ? fdopen(descriptor, "w") : nullptr;
  if (file_ == nullptr) {
    const int cause = errno;
    close(descriptor);
    abandon();
    errno = cause;
    return false;
  }
  if (!utf8_.open(file_, _IOFBF)) {
    const int cause = errno;
    abandon();
    errno = cause;
    return false;
  }
  return true;
}

bool PictureFile::commit() {
  errno = 0;
  bool written = std::fflush(utf8_.stream()) == 0 && std::ferror(utf8_.stream()) == 0;
  int cause = errno;
  utf8_.close();
  written = written && std::fflush(file_) == 0 && std::ferror(file_) == 0;
  if (written && fsync(fileno(file_)) != 0) {
    written = false;
  }
  if (!written && cause == 0) {
    cause = errno;
  }
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (written && !closed) {
    written = false;
    cause = errno;
  }
  if (written && std::rename(temporary_, path_) != 0) {
    written = false;
    cause = errno;
  }
  if (!written) {
    abandon();
    errno = cause != 0 ? cause : EIO;
    return false;
  }
  temporary_[0] = '\0';
  return true;
}

void PictureFile::abandon() {
  utf8_.close();
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (temporary_[0] != '\0') {
    unlink(temporary_);
    temporary_[0] = '\0';
  }
}

void printPictureWritten(std::FILE* messages, const char* path) {
  std::fputs("図を ", messages);
  printOutsideText(messages, path);
  std::fputs(" に書きました\n", messages);
  std::fflush(messages);
}

void printPictureFailure(std::FILE* messages, const char* path, int cause) {
  std::fputs("エラー: 図を ", messages);
  printOutsideText(messages, path);
  std::fprintf(messages, " に書けません (%s)\n", std::strerror(cause));
  std::fflush(messages);
}

}  // namespace tarivo
