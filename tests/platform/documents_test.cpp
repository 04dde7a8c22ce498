#include "platform/documents.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = engine::Document::Status;

TEST(Documents, AWriteReplacesTheWholeTextAndLeavesNothingElse) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  EXPECT_EQ(documents.read("a.data").status, Status::missing);
  EXPECT_TRUE(documents.write("a.data", "115200"));
  EXPECT_TRUE(documents.write("a.data", "7"));
  EXPECT_EQ(documents.read("a.data").text, "7");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST(Documents, OddFilesNeitherHangNorSwampTheGame) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  fs::create_directory(folder.path / "folder");
  ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  std::ofstream(folder.path / "empty").flush();
  std::ofstream(folder.path / "huge") << "0";
  fs::resize_file(folder.path / "huge", 8ULL << 30U);

  EXPECT_EQ(documents.read("folder").status, Status::unreadable);
  EXPECT_EQ(documents.read("pipe").status, Status::unreadable);
  EXPECT_EQ(documents.read("empty").status, Status::read);
  EXPECT_GT(documents.read("huge").text.size(), 1U);
  EXPECT_LT(documents.read("huge").text.size(), 1U << 20U);
  EXPECT_FALSE(documents.write("folder", "1"));
  EXPECT_FALSE(fs::exists(folder.path / "folder.tmp"));
  EXPECT_FALSE(Documents(folder.path / "gone").write("a.data", "1"));
  EXPECT_FALSE(Documents(std::nullopt).write("a.data", "1"));
}

// A save makes its draft afresh, so it never writes through what lies in the draft's place.
TEST(Documents, ASaveWritesNoFileButItsOwn) {
  const ScratchFolder folder;
  const ScratchFolder elsewhere;
  const Documents documents(folder.path);
  std::ofstream(elsewhere.path / "precious") << "keep";
  fs::create_symlink(elsewhere.path / "precious", folder.path / "a.data.tmp");
  std::ofstream(folder.path / "b.data.tmp") << "left by a save that was killed";

  EXPECT_TRUE(documents.write("a.data", "7"));
  EXPECT_TRUE(documents.write("b.data", "8"));
  EXPECT_EQ(documents.read("a.data").text, "7");
  EXPECT_EQ(documents.read("b.data").text, "8");
  EXPECT_FALSE(fs::is_symlink(folder.path / "a.data"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
  std::string kept;
  std::ifstream(elsewhere.path / "precious") >> kept;
  EXPECT_EQ(kept, "keep");
}

TEST(Documents, AProcessKilledWhileItSavesLeavesTheOldTextOrTheNew) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  const std::string texts[] = {"5", "115200"};
  for (int kills = 0; kills < 100; ++kills) {
    fs::remove(folder.path / "best.data");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    while (saver == 0) {
      for (const std::string& text : texts) {
        if (!documents.write("best.data", text)) std::_Exit(EXIT_FAILURE);
      }
    }
    int status = 0;
    while (!fs::exists(folder.path / "best.data")) ASSERT_EQ(waitpid(saver, &status, WNOHANG), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(37 * kills));
    kill(saver, SIGKILL);
    waitpid(saver, &status, 0);
    const std::string left = documents.read("best.data").text;
    ASSERT_TRUE(left == texts[0] || left == texts[1]) << "'" << left << "'";
  }
}

}  // namespace
}  // namespace platform
