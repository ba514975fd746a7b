/*
 * Checks that OutputFile writes into a second file in the target's folder and only puts it in
 * place of the named file on commit. Until then, the old content stays, and when the name cannot
 * be taken no extra file is left. It also checks that plainFileAt and plainFileOpenAt give one
 * identity for a file reached by a path, a symbolic link or an open descriptor. Finally,
 * writePicture is checked to report a missing folder on the message stream and to write to the
 * given output for "-". Each test works in a fresh mkdtemp folder that TearDown removes.
 */
#include "program/output_file.h"

#include "program/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tarivo {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the Xs in place, so the template must be a writable array.
    char folder[] = "/tmp/output-file-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Counts every entry, the unfinished file included, which is how the tests see that a second
  // file exists before commit.
  int files() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) {
      ++count;
    }
    return count;
  }

  fs::path folder_;
};

TEST_F(OutputFileTest, TakesTheNameOnlyOnceWhollyWritten) {
  const std::string path = (folder_ / "chart.svg").string();
  {
    std::ofstream old(path);
    old << "old";
  }
  OutputFile file;
  ASSERT_TRUE(file.open(path.c_str()));
  std::fputs("<svg/>\n", file.stream());
  // Flushed so that the new bytes are on disk; the read that follows still finds "old", so they
  // went to another file.
  std::fflush(file.stream());
  EXPECT_EQ(read(path), "old");  // the old file stays until the new one is whole
  EXPECT_EQ(files(), 2);
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read(path), "<svg/>\n");
  EXPECT_EQ(files(), 1);
}

TEST_F(OutputFileTest, LeavesNothingWhenTheNameCannotBeTaken) {
  const fs::path taken = folder_ / "taken";
  OutputFile file;
  ASSERT_TRUE(file.open(taken.c_str()));
  std::fputs("<svg/>\n", file.stream());
  // Between the opening and the renaming, a folder that is not empty takes the name.
  fs::create_directories(taken / "inside");
  // The folder now holding the name cannot be replaced by a file, so commit returns false with
  // errno set, and the count of 1 shows the unfinished file was removed.
  EXPECT_FALSE(file.commit());
  EXPECT_NE(errno, 0);
  EXPECT_EQ(files(), 1);
  EXPECT_TRUE(fs::is_directory(taken / "inside"));
}

TEST_F(OutputFileTest, RefusesAFolderAsItStands) {
  OutputFile file;
  // open refuses a folder at once with EISDIR, and also a path through a missing folder, without
  // creating any file.
  EXPECT_FALSE(file.open(folder_.c_str()));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_FALSE(file.open((folder_.string() + "/missing/").c_str()));
  EXPECT_EQ(files(), 0);
}

TEST_F(OutputFileTest, WritesANameOfTheLongestLength) {
  // A name of 255 bytes, the usual longest single name on common Linux file systems; commit must
  // still place the file under exactly this name.
  const fs::path path = folder_ / std::string(255, 'a');
  OutputFile file;
  ASSERT_TRUE(file.open(path.c_str()));
  std::fputs("<svg/>", file.stream());
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read(path), "<svg/>");
  EXPECT_EQ(files(), 1);
}

TEST_F(OutputFileTest, TellsTheSameFileByAnyPath) {
  const fs::path log = folder_ / "calls.csv";
  std::ofstream(log) << "start\n";
  fs::create_symlink("calls.csv", folder_ / "link.csv");
  const std::optional<FileIdentity> identity = plainFileAt(log.c_str());
  ASSERT_TRUE(identity.has_value());
  // A path through "." and a symbolic link both lead to the same file, so both give the same
  // identity.
  EXPECT_EQ(plainFileAt((folder_ / "." / "link.csv").c_str()), identity);
  EXPECT_EQ(plainFileAt(folder_.c_str()), std::nullopt);  // a folder is no plain file
  EXPECT_EQ(plainFileAt((folder_ / "missing").c_str()), std::nullopt);
  std::FILE* open = std::fopen(log.c_str(), "r");
  // An open descriptor of the same file gives the same identity as its path.
  EXPECT_EQ(plainFileOpenAt(fileno(open)), identity);
  std::fclose(open);
}

TEST_F(OutputFileTest, SaysWhyWhenTheFolderIsMissing) {
  const std::string path = (folder_ / "missing" / "chart.svg").string();
  std::FILE* messages = std::tmpfile();
  // The output stream is null because the path is not "-"; the message line carries the path and
  // the system's reason in parentheses.
  EXPECT_FALSE(writePicture(path.c_str(), nullptr, messages,
                            [](std::FILE* out) { std::fputs("<svg/>", out); }));
  std::rewind(messages);
  char line[512] = {};
  ASSERT_NE(std::fgets(line, sizeof line, messages), nullptr);
  EXPECT_EQ(std::string(line),
            "tarivo: 図を " + path + " に書けません (No such file or directory)\n");
  // Exactly one line is written to the message stream.
  EXPECT_EQ(std::fgetc(messages), EOF);
  std::fclose(messages);
  EXPECT_EQ(files(), 0);
}

TEST_F(OutputFileTest, WritesToTheOutputForADash) {
  std::FILE* output = std::tmpfile();
  // For "-", the picture goes to the output stream given, the message stream may be null, and no
  // file appears in the folder.
  EXPECT_TRUE(
      writePicture("-", output, nullptr, [](std::FILE* out) { std::fputs("<svg/>", out); }));
  std::rewind(output);
  char text[16] = {};
  ASSERT_NE(std::fgets(text, sizeof text, output), nullptr);
  EXPECT_EQ(std::string(text), "<svg/>");
  std::fclose(output);
  EXPECT_EQ(files(), 0);
}

}  // namespace
}  // namespace tarivo
