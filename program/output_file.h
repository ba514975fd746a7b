// The one way the program writes a file that a person named (the picture of --svg, and any
// other file an option names). Whatever stands at the name is treated as a shell's `>`
// would treat it, and is never lost:
// - no file, or a plain file: the bytes go to a new file of a short name of its own in the
//   same folder, which takes the name only once every byte is on disk, so that nobody sees
//   half a file; a replaced file's mode (and its owner and group, where the process may set
//   them) is kept, a new file gets the mode `>` gives (0666 less the umask); a plain file
//   that the person may not write is refused, as `>` refuses it;
// - a symbolic link: followed, link by link, and the file it leads to is written as above;
//   the links stay;
// - anything else (a device, a named pipe, a socket, /dev/stdout and the other links of
//   /proc to open files): written into directly, as `>` does.
// When anything fails, no new file is left behind and the file named is as it was.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <optional>

namespace tarivo {

// Closed by a call, not a destructor, as the program's other streams are.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Gets the file named ready for writing; false, with errno telling why, when it cannot be.
  bool open(const char* path);

  // Where the bytes are written.
  std::FILE* stream() const { return file_; }

  // Writes out what is held and, for a new file, gives it the name; false, with errno
  // telling why and the new file removed, when any write failed or the name cannot be taken.
  bool commit();

  // Removes the new file, if there is one (nothing else is needed once commit failed).
  void abandon();

 private:
  static constexpr std::size_t MostPathBytes = 4'096;

  // Follows the symbolic links at `target_` and decides how the file is written.
  bool findTarget();
  bool openNewFile();
  bool openDirectly();

  char target_[MostPathBytes + 1] = {};  // the name the bytes go to, once links are followed
  const char* name_ = nullptr;           // its last part, inside target_
  char temporary_[16] = {};              // the new file's name in the folder; "" for none
  int folder_ = -1;                      // the folder of a new file
  std::optional<struct stat> replaced_;  // the plain file that the new file replaces
  bool direct_ = false;
  std::FILE* file_ = nullptr;
};

// A file as the system knows it, whatever the path that names it; for plain files alone.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The plain file that the path names, following links; nothing for anything else.
std::optional<FileIdentity> plainFileAt(const char* path);
// The plain file open at the descriptor; nothing for anything else.
std::optional<FileIdentity> plainFileOpenAt(int descriptor);

}  // namespace tarivo
