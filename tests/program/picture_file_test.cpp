/*
 * Runs the OutputFile checks against PictureFile: the picture is written to a second file and put
 * in place of the named one only on commit, a commit that cannot take the name leaves no extra
 * file, and non-ASCII text is written as UTF-8 bytes. writePicture is checked here as well, with
 * its error line beginning with "エラー: " and "-" meaning the output stream.
 */
#include "program/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarivo {
namespace {

namespace fs = std::filesystem;

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/picture-file-XXXXXX";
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
  int files() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) {
      ++count;
    }
    return count;
  }

  fs::path folder_;
};

TEST_F(PictureFileTest, TakesTheNameOnlyOnceWhollyWritten) {
  const std::string path = (folder_ / "chart.svg").string();
  {
    std::ofstream old(path);
    old << "old";
  }
  PictureFile file;
  ASSERT_TRUE(file.open(path.c_str()));
  // Non-ASCII text is written to the stream as is; the expected bytes after commit are its UTF-8
  // form.
  std::fputs("<svg>表</svg>\n", file.stream());
  EXPECT_EQ(read(path), "old");  // the old file stays until the new one is whole
  // Two entries while open: the old file and the unfinished one.
  EXPECT_EQ(files(), 2);
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read(path), "<svg>\xe8\xa1\xa8</svg>\n");  // in UTF-8
  EXPECT_EQ(files(), 1);
}

TEST_F(PictureFileTest, LeavesNothingWhenTheNameCannotBeTaken) {
  const fs::path taken = folder_ / "taken";
  fs::create_directory(taken);
  // Here the folder exists before open, and open still succeeds; the failure comes only at commit.
  fs::create_directory(taken / "inside");  // a folder that is not empty cannot be replaced
  PictureFile file;
  ASSERT_TRUE(file.open(taken.c_str()));
  std::fputs("<svg/>\n", file.stream());
  // Commit fails because a folder that is not empty cannot be replaced, and the count of 1 shows
  // only that folder remains.
  EXPECT_FALSE(file.commit());
  EXPECT_NE(errno, 0);
  EXPECT_EQ(files(), 1);
  EXPECT_TRUE(fs::is_directory(taken / "inside"));
}

TEST_F(PictureFileTest, SaysWhyWhenTheFolderIsMissing) {
  const std::string path = (folder_ / "missing" / "chart.svg").string();
  std::FILE* messages = std::tmpfile();
  EXPECT_FALSE(writePicture(path.c_str(), nullptr, messages,
                            [](std::FILE* out) { std::fputs("<svg/>", out); }));
  std::rewind(messages);
  char line[512] = {};
  ASSERT_NE(std::fgets(line, sizeof line, messages), nullptr);
  EXPECT_EQ(std::string(line),
            "エラー: 図を " + path + " に書けません (No such file or directory)\n");
  EXPECT_EQ(std::fgetc(messages), EOF);
  std::fclose(messages);
  EXPECT_EQ(files(), 0);
}

TEST_F(PictureFileTest, WritesToTheOutputForADash) {
  std::FILE* output = std::tmpfile();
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
