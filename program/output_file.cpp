#include "program/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarivo {
namespace {

// As many links as the system itself follows in one name before it gives up.
constexpr int MostLinks = 40;

// The kernel's number for the /proc file system, whose links to open files (/dev/stdout
// leads to one) name no file that could be replaced.
constexpr long ProcFileSystem = 0x9fa0;

// The folder of a path and its last part: "a/b" is "a" and "b", "b" is "." and "b". (Cut
// without substr, whose check of its bounds would bring in the C++ runtime's exceptions.)
std::string_view folderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    return ".";
  }
  return slash == 0 ? "/" : std::string_view(path.data(), slash);
}

std::string_view lastPartOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos
             ? path
             : std::string_view(path.data() + slash + 1, path.size() - slash - 1);
}

// Copies the text, ended by a null character, into the buffer; false when it does not fit.
bool copyInto(char* buffer, std::size_t size, std::string_view text) {
  if (text.size() >= size) {
    return false;
  }
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return true;
}

// True when the link at the path lies in /proc.
bool isProcLink(const char* link) {
  char folder[4'097];
  struct statfs system {};
  return copyInto(folder, sizeof folder, folderOf(link)) && statfs(folder, &system) == 0 &&
         system.f_type == ProcFileSystem;
}

// A name for a new file: ".tarivo-" and six random letters or digits (from the process and
// the attempt, should the system have no randomness to give).
void nameNewFile(char (&name)[16], int attempt) {
  constexpr std::string_view Start = ".tarivo-";
  constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
    std::uint64_t seed =
        static_cast<std::uint64_t>(getpid()) * 1'000'003u + static_cast<std::uint64_t>(attempt);
    for (unsigned char& byte : random) {
      byte = static_cast<unsigned char>(seed);
      seed = seed * 6'364'136'223'846'793'005u + 1'442'695'040'888'963'407u;
    }
  }
  std::memcpy(name, Start.data(), Start.size());
  for (std::size_t i = 0; i < sizeof random; ++i) {
    name[Start.size() + i] = Letters[random[i] % Letters.size()];
  }
  name[Start.size() + sizeof random] = '\0';
}

// Writes the whole stream out to the file and closes it; false, with errno telling why,
// when any write failed.
bool closeWritten(std::FILE* file, bool toDisk) {
  errno = 0;
  bool written = std::fflush(file) == 0 && std::ferror(file) == 0;
  if (written && toDisk && fsync(fileno(file)) != 0) {
    written = false;
  }
  int cause = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    cause = errno;
  }
  errno = cause != 0 ? cause : EIO;
  return written;
}

}  // namespace

bool OutputFile::open(const char* path) {
  if (!copyInto(target_, sizeof target_, path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  if (target_[0] == '\0') {
    errno = ENOENT;
    return false;
  }
  if (!findTarget()) {
    return false;
  }
  return direct_ ? openDirectly() : openNewFile();
}

bool OutputFile::findTarget() {
  for (int links = 0; links <= MostLinks; ++links) {
    struct stat status {};
    if (lstat(target_, &status) != 0) {
      if (errno != ENOENT) {
        return false;
      }
      direct_ = false;  // no file yet: a new one is made
      return true;
    }
    if (S_ISREG(status.st_mode)) {
      if (faccessat(AT_FDCWD, target_, W_OK, AT_EACCESS) != 0) {
        return false;  // what `>` refuses is not replaced either
      }
      replaced_ = status;
      return true;
    }
    if (S_ISDIR(status.st_mode)) {
      errno = EISDIR;
      return false;
    }
    if (!S_ISLNK(status.st_mode) || isProcLink(target_)) {
      direct_ = true;
      return true;
    }
    // The file the link leads to, named from the link's folder when the link is relative.
    char leadsTo[MostPathBytes + 1];
    const ssize_t length = readlink(target_, leadsTo, MostPathBytes);
    if (length < 0) {
      return false;
    }
    const std::string_view link(leadsTo, static_cast<std::size_t>(length));
    if (link.starts_with('/')) {
      copyInto(target_, sizeof target_, link);
      continue;
    }
    const std::string_view folder = folderOf(target_);
    char joined[MostPathBytes + 1];
    if (folder.size() + 1 + link.size() > MostPathBytes) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::memcpy(joined, folder.data(), folder.size());
    joined[folder.size()] = '/';
    std::memcpy(joined + folder.size() + 1, link.data(), link.size());
    joined[folder.size() + 1 + link.size()] = '\0';
    std::memcpy(target_, joined, sizeof joined);
  }
  errno = ELOOP;
  return false;
}

bool OutputFile::openDirectly() {
  const int descriptor = ::open(target_, O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  file_ = fdopen(descriptor, "w");
  if (file_ == nullptr) {
    const int cause = errno;
    close(descriptor);
    errno = cause;
    return false;
  }
  return true;
}

bool OutputFile::openNewFile() {
  const std::string_view target(target_);
  name_ = target_ + (target.size() - lastPartOf(target).size());
  if (*name_ == '\0') {
    errno = EISDIR;  // a name that ends in '/' names a folder
    return false;
  }
  char folder[MostPathBytes + 1];
  copyInto(folder, sizeof folder, folderOf(target));
  folder_ = ::open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    return false;
  }
  // A short name of its own, so that it fits wherever the name it takes fits. A file that
  // replaces another is made private until it has the other's owner and mode.
  const mode_t mode = replaced_ ? 0600 : 0666;  // less the umask, as `>` makes a file
  int descriptor = -1;
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    nameNewFile(temporary_, attempt);
    descriptor = openat(folder_, temporary_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0 && errno != EEXIST) {
      break;
    }
  }
  if (descriptor < 0) {
    const int cause = errno;
    temporary_[0] = '\0';
    abandon();
    errno = cause;
    return false;
  }
  if (replaced_) {
    // Its owner and group where the process may give them (a user may give a group of
    // their own), then its permissions.
    if (fchown(descriptor, replaced_->st_uid, replaced_->st_gid) != 0) {
      [[maybe_unused]] const int ignored =
          fchown(descriptor, static_cast<uid_t>(-1), replaced_->st_gid);
    }
    if (fchmod(descriptor, replaced_->st_mode & 0777) != 0) {
      const int cause = errno;
      close(descriptor);
      abandon();
      errno = cause;
      return false;
    }
  }
  file_ = fdopen(descriptor, "w");
  if (file_ == nullptr) {
    const int cause = errno;
    close(descriptor);
    abandon();
    errno = cause;
    return false;
  }
  return true;
}

bool OutputFile::commit() {
  std::FILE* const file = file_;
  file_ = nullptr;
  if (!closeWritten(file, !direct_)) {
    const int cause = errno;
    abandon();
    errno = cause;
    return false;
  }
  if (!direct_ && renameat(folder_, temporary_, folder_, name_) != 0) {
    const int cause = errno;
    abandon();
    errno = cause;
    return false;
  }
  temporary_[0] = '\0';
  abandon();  // only the folder is left to close
  return true;
}

void OutputFile::abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (temporary_[0] != '\0') {
    unlinkat(folder_, temporary_, 0);
    temporary_[0] = '\0';
  }
  if (folder_ >= 0) {
    close(folder_);
    folder_ = -1;
  }
}

std::optional<FileIdentity> plainFileAt(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> plainFileOpenAt(int descriptor) {
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace tarivo
