#include "platform/documents.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = engine::Document::Status;
using testing::ElementsAre;
using testing::IsSubsetOf;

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
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 4);  // and no draft
  EXPECT_FALSE(Documents(folder.path / "gone").write("a.data", "1"));
  EXPECT_FALSE(Documents(std::nullopt).write("a.data", "1"));
}

// A save makes its draft afresh, so it never writes through what lies where a draft might be. What
// lies there from a save that was killed goes with the next save of the same file.
TEST(Documents, ASaveWritesNoFileButItsOwn) {
  const ScratchFolder folder;
  const ScratchFolder elsewhere;
  const Documents documents(folder.path);
  std::ofstream(elsewhere.path / "precious") << "keep";
  fs::create_symlink(elsewhere.path / "precious", folder.path / "a.data.tmp");
  for (const char* draft : {"b.data.tmp", "b.data.4242.1.tmp"}) {
    std::ofstream(folder.path / draft) << "left by a save that was killed";
  }
  std::ofstream(folder.path / "b.data.txt") << "somebody's notes";
  fs::create_directories(folder.path / "c.data.tmp" / "inside");

  for (int saves = 0; saves < 2; ++saves) {
    EXPECT_TRUE(documents.write("a.data", "7"));
    EXPECT_TRUE(documents.write("b.data", "8"));
    EXPECT_TRUE(documents.write("c.data", "9"));
  }
  EXPECT_EQ(documents.read("a.data").text, "7");
  EXPECT_EQ(documents.read("b.data").text, "8");
  EXPECT_EQ(documents.read("c.data").text, "9");
  EXPECT_FALSE(fs::is_symlink(folder.path / "a.data"));
  std::set<std::string> left;
  for (const fs::path& entry : fs::directory_iterator(folder.path)) {
    left.insert(entry.filename());
  }
  EXPECT_THAT(left, ElementsAre("a.data", "b.data", "b.data.txt", "c.data", "c.data.tmp"));
  std::string kept;
  std::ifstream(elsewhere.path / "precious") >> kept;
  EXPECT_EQ(kept, "keep");
}

// What one copy of the game reads while it holds the folder stays true until it writes it back.
TEST(Documents, AHoldKeepsOtherProcessesFromSavingUntilItEnds) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  ASSERT_TRUE(documents.write("count.data", "0"));
  constexpr int processes = 3;
  constexpr int counts = 50;
  std::vector<pid_t> counters;
  for (int i = 0; i < processes; ++i) {
    const pid_t counter = fork();
    ASSERT_GE(counter, 0);
    if (counter == 0) {
      for (int n = 0; n < counts; ++n) {
        const auto held = documents.hold();
        const int count = std::stoi(documents.read("count.data").text);
        if (!documents.write("count.data", std::to_string(count + 1))) std::_Exit(EXIT_FAILURE);
      }
      std::_Exit(EXIT_SUCCESS);
    }
    counters.push_back(counter);
  }
  for (const pid_t counter : counters) {
    int status = 0;
    waitpid(counter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
  }
  EXPECT_EQ(documents.read("count.data").text, std::to_string(processes * counts));
}

// A copy of the game that has stalled in the middle of a save holds the others up only for a while,
// and what its save has left stays, for it may still go on.
TEST(Documents, ASaveGoesOnWithoutTheLockOfAProcessThatHasStalled) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  const Descriptor stalled(open(folder.path.c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_EQ(flock(stalled.get(), LOCK_EX), 0);
  std::ofstream(folder.path / "a.data.tmp") << "the stalled save's draft";

  alarm(10);  // rather than hang for ever
  EXPECT_TRUE(documents.write("a.data", "1"));
  alarm(0);
  EXPECT_EQ(documents.read("a.data").text, "1");
  EXPECT_TRUE(fs::exists(folder.path / "a.data.tmp"));
}

// Two copies of the game may save the same file at the same moment.
TEST(Documents, TwoSaversAndAReaderOfOneFileMeetOnlyWholeTexts) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  const std::string texts[] = {"0", std::string(1000, '1'), std::string(3000, '2')};
  ASSERT_TRUE(documents.write("best.data", texts[0]));
  std::vector<pid_t> savers;
  for (const std::string& text : {texts[1], texts[2]}) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int saves = 0; saves < 300; ++saves) {
        if (!documents.write("best.data", text)) std::_Exit(EXIT_FAILURE);
      }
      std::_Exit(EXIT_SUCCESS);
    }
    savers.push_back(saver);
  }

  std::set<std::string> seen;
  for (std::size_t running = savers.size(); running > 0;) {
    seen.insert(documents.read("best.data").text);
    for (pid_t& saver : savers) {
      int status = 0;
      if (saver > 0 && waitpid(saver, &status, WNOHANG) == saver) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a save failed";
        saver = 0;
        --running;
      }
    }
  }
  EXPECT_THAT(seen, IsSubsetOf(texts));
  EXPECT_GT(seen.size(), 1U);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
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
    // and the next save takes away whatever draft the killed one left
    ASSERT_TRUE(documents.write("best.data", texts[0]));
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
  }
}

}  // namespace
}  // namespace platform
