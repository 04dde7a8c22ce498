#include "platform/documents.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <set>
#include <thread>

#include "failing_file_system.h"
#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = engine::Document::Status;
using testing::ElementsAre;
using testing::IsSubsetOf;

std::set<std::string> entriesOf(const ScratchFolder& folder) {
  std::set<std::string> entries;
  for (const fs::path& entry : fs::directory_iterator(folder.path)) {
    entries.insert(entry.filename());
  }
  return entries;
}

// The number of a process that has ended and been waited for, which no process has for now.
pid_t endedProcess() {
  const pid_t ended = fork();
  if (ended == 0) std::_Exit(EXIT_SUCCESS);
  waitpid(ended, nullptr, 0);
  return ended;
}

// Whether a save landed, and if not, where and why it says it failed.
testing::AssertionResult saved(const std::optional<engine::DocumentFault>& fault) {
  if (!fault) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fault->path << ": " << fault->reason;
}

// Saves under a hold of its own, and tells whether the save did as it said. Where another process
// keeps the lock from it for too long, as saves made back to back may, the save fails and says so.
bool savesAsItSays(const Documents& documents, std::string_view name, std::string_view text) {
  const auto held = documents.hold();
  return saved(documents.write(name, text)) == held->isHeld();
}

// The lock of another copy of the game, let go once its save has taken so long.
std::jthread letGoAfter(const Descriptor& lock, std::chrono::milliseconds save) {
  return std::jthread([&lock, save] {
    std::this_thread::sleep_for(save);
    flock(lock.get(), LOCK_UN);
  });
}

template <typename Action>
std::chrono::steady_clock::duration timeOf(Action&& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::steady_clock::now() - start;
}

// On a busy machine, a thread's sleep may end late by this much.
constexpr auto lateness = std::chrono::milliseconds(500);

TEST(Documents, AWriteReplacesTheWholeTextAndLeavesNothingElse) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  EXPECT_EQ(documents.read("a.data").status, Status::missing);
  EXPECT_TRUE(saved(documents.write("a.data", "115200")));
  EXPECT_TRUE(saved(documents.write("a.data", "7")));
  EXPECT_EQ(documents.read("a.data").text, "7");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

// What cannot be read or written says where and why, in the system's words.
TEST(Documents, OddFilesNeitherHangNorSwampTheGame) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  fs::create_directory(folder.path / "folder");
  ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  std::ofstream(folder.path / "empty").flush();
  std::ofstream(folder.path / "huge") << "0";
  fs::resize_file(folder.path / "huge", 8ULL << 30U);

  for (const auto& [file, reason] :
       {std::pair{"folder", "Is a directory"}, {"pipe", "Not a file"}}) {
    const engine::Document read = documents.read(file);
    EXPECT_EQ(read.status, Status::unreadable);
    EXPECT_EQ(read.fault.path, (folder.path / file).string());
    EXPECT_EQ(read.fault.folder, folder.path.string());
    EXPECT_EQ(read.fault.reason, reason);
  }
  EXPECT_EQ(documents.read("empty").status, Status::read);
  EXPECT_GT(documents.read("huge").text.size(), 1U);
  EXPECT_LT(documents.read("huge").text.size(), 1U << 20U);
  const std::optional<engine::DocumentFault> overAFolder = documents.write("folder", "1");
  ASSERT_FALSE(saved(overAFolder));
  EXPECT_EQ(overAFolder->path, (folder.path / "folder").string());
  EXPECT_EQ(overAFolder->reason, "Is a directory");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 4);  // and no draft

  const std::optional<engine::DocumentFault> inAGoneFolder =
      Documents(folder.path / "gone").write("a.data", "1");
  ASSERT_FALSE(saved(inAGoneFolder));
  EXPECT_EQ(inAGoneFolder->path, (folder.path / "gone" / "a.data").string());
  EXPECT_EQ(inAGoneFolder->folder, (folder.path / "gone").string());
  EXPECT_EQ(inAGoneFolder->reason, "No such file or directory");
  const std::optional<engine::DocumentFault> withoutAFolder =
      Documents::withoutDirectory("the home folder is gone").write("a.data", "1");
  ASSERT_FALSE(saved(withoutAFolder));
  EXPECT_EQ(withoutAFolder->reason, "the home folder is gone");
}

// A save makes its draft afresh, so it never writes through what lies where a draft might be. What
// lies there from a save that was killed goes with the next save of the same file.
TEST(Documents, ASaveWritesNoFileButItsOwn) {
  const ScratchFolder folder;
  const ScratchFolder elsewhere;
  const Documents documents(folder.path);
  std::ofstream(elsewhere.path / "precious") << "keep";
  fs::create_symlink(elsewhere.path / "precious", folder.path / "a.data.tmp");
  for (const std::string& draft :
       {std::string("b.data.tmp"), "b.data." + std::to_string(endedProcess()) + ".1.tmp"}) {
    std::ofstream(folder.path / draft) << "left by a save that was killed";
  }
  // A player's own files may look like drafts, but only the names that the game gives are drafts.
  const std::set<std::string> players = {"b.data.txt",   "b.data.bak.tmp",   "b.data.copy 2.tmp",
                                         "b.data.1.tmp", "b.data.1.2.3.tmp", "b.data.-1.2.tmp"};
  for (const std::string& file : players) std::ofstream(folder.path / file) << "somebody's";
  fs::create_directories(folder.path / "c.data.tmp" / "inside");

  for (int saves = 0; saves < 2; ++saves) {
    EXPECT_TRUE(saved(documents.write("a.data", "7")));
    EXPECT_TRUE(saved(documents.write("b.data", "8")));
    EXPECT_TRUE(saved(documents.write("c.data", "9")));
  }
  EXPECT_EQ(documents.read("a.data").text, "7");
  EXPECT_EQ(documents.read("b.data").text, "8");
  EXPECT_EQ(documents.read("c.data").text, "9");
  EXPECT_FALSE(fs::is_symlink(folder.path / "a.data"));
  std::set<std::string> expected = {"a.data", "b.data", "c.data", "c.data.tmp"};
  expected.insert(players.begin(), players.end());
  EXPECT_EQ(entriesOf(folder), expected);
  std::string kept;
  std::ifstream(elsewhere.path / "precious") >> kept;
  EXPECT_EQ(kept, "keep");
}

// A failing disk or a network share may fail to list the folder, at once or partway. Whatever the
// order of the entries, a listing that fails after four reaches at most four of the eight drafts.
TEST(Documents, ASaveLandsWhenTheFolderCannotBeListedToTheEnd) {
  for (const auto& [entriesListed, draftsUnreached] : {std::pair{0, 8U}, {4, 4U}}) {
    const ScratchFolder folder;
    const Documents documents(folder.path);
    const std::string killed = std::to_string(endedProcess());
    for (int n = 1; n <= 8; ++n) {
      std::ofstream(folder.path / ("a.data." + killed + "." + std::to_string(n) + ".tmp"))
          << "left";
    }
    {
      const ListingFails failing(entriesListed);
      EXPECT_TRUE(saved(documents.write("a.data", "7"))) << entriesListed;
    }
    EXPECT_EQ(documents.read("a.data").text, "7");
    EXPECT_GE(entriesOf(folder).size(), 1U + draftsUnreached) << entriesListed;
    // and a save that lists the whole folder takes away the rest
    EXPECT_TRUE(saved(documents.write("a.data", "8")));
    EXPECT_THAT(entriesOf(folder), ElementsAre("a.data"));
  }
}

// The rename of a save is in the folder whether or not the folder can be opened, as one that may
// be written but not read cannot be. Only a sync that fails may have lost it.
TEST(Documents, ASaveLandsUnlessTheFolderFailsToKeepIt) {
  for (const auto& [fault, lands] :
       {std::pair{FolderFault::opening, true}, {FolderFault::syncing, false}}) {
    const ScratchFolder folder;
    const Documents documents(folder.path);
    {
      const FolderFails failing(fault);
      const std::optional<engine::DocumentFault> saving = documents.write("a.data", "7");
      EXPECT_EQ(saved(saving), lands);
      EXPECT_EQ(saving ? saving->reason : "", lands ? "" : "Input/output error");
      EXPECT_GT(failing.failures(), 0);
    }
    EXPECT_EQ(documents.read("a.data").text, "7");
    EXPECT_THAT(entriesOf(folder), ElementsAre("a.data"));
  }
}

// What one copy of the game reads while it holds the folder stays true until it writes it back.
// Each counter tells in its exit status how often it counted.
TEST(Documents, AHoldKeepsOtherProcessesFromSavingUntilItEnds) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  ASSERT_TRUE(saved(documents.write("count.data", "0")));
  constexpr int processes = 3;
  constexpr int counts = 50;
  constexpr int misreported = 255;
  std::vector<pid_t> counters;
  for (int i = 0; i < processes; ++i) {
    const pid_t counter = fork();
    ASSERT_GE(counter, 0);
    if (counter == 0) {
      int counted = 0;
      for (int n = 0; n < counts; ++n) {
        const auto held = documents.hold();
        const int count = std::stoi(documents.read("count.data").text);
        if (!savesAsItSays(documents, "count.data", std::to_string(count + 1))) {
          std::_Exit(misreported);
        }
        if (held->isHeld()) ++counted;
      }
      std::_Exit(counted);
    }
    counters.push_back(counter);
  }
  int counted = 0;
  for (const pid_t counter : counters) {
    int status = 0;
    waitpid(counter, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != misreported);
    counted += WEXITSTATUS(status);
  }
  EXPECT_GT(counted, 0);
  EXPECT_EQ(documents.read("count.data").text, std::to_string(counted));
}

// Another copy's save holds up a save of this one only for as long as it takes.
TEST(Documents, ASaveWaitsForAnotherCopysSaveOnlyAsLongAsItTakes) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  const Descriptor another(open(folder.path.c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_EQ(flock(another.get(), LOCK_EX), 0);
  constexpr auto itsSave = std::chrono::milliseconds(50);
  const auto waited = timeOf([&] {
    const std::jthread finishing = letGoAfter(another, itsSave);
    EXPECT_TRUE(saved(documents.write("a.data", "7")));
  });
  EXPECT_GE(waited, itsSave);
  EXPECT_LT(waited, itsSave + lateness);
}

// A copy of the game that has stalled with the lock, in the middle of a save, holds up a save of
// this one for the patience at most, whatever else changes the folder meanwhile. Until a save has
// the lock again, each waits only as long as another copy's ordinary save may take. Nothing is
// saved without the lock, and what the stalled save has left stays: it may yet go on.
TEST(Documents, ASaveThatCannotHaveTheLockWritesNothingAndSaysSo) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  ASSERT_TRUE(saved(documents.write("a.data", "1")));
  const Descriptor stalled(open(folder.path.c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_EQ(flock(stalled.get(), LOCK_EX), 0);
  std::ofstream(folder.path / "a.data.tmp") << "the stalled save's draft";
  // as a tool that keeps the folder in step with another machine's
  std::jthread syncing([&folder](const std::stop_token& stop) {
    for (int syncs = 0; !stop.stop_requested(); ++syncs) {
      std::ofstream(folder.path / "synced.new") << syncs;
      fs::rename(folder.path / "synced.new", folder.path / "synced");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });

  alarm(30);  // rather than hang for ever
  constexpr auto patience = std::chrono::seconds(2);
  constexpr auto shortWait = std::chrono::milliseconds(250);
  std::optional<engine::DocumentFault> refused;
  const auto firstSave = timeOf([&] { refused = documents.write("a.data", "2"); });
  ASSERT_FALSE(saved(refused));
  EXPECT_EQ(refused->path, (folder.path / "a.data").string());
  EXPECT_EQ(refused->reason, "another program keeps the save folder locked");
  EXPECT_GE(firstSave, patience);
  EXPECT_LT(firstSave, patience + lateness);
  constexpr int laterSaves = 4;
  const auto later = timeOf([&] {
    for (int saves = 0; saves < laterSaves; ++saves) {
      EXPECT_FALSE(saved(documents.write("b.data", std::to_string(saves))));
    }
  });
  EXPECT_GE(later, laterSaves * shortWait);
  EXPECT_LT(firstSave + later, std::chrono::milliseconds(3500));
  alarm(0);
  syncing.request_stop();
  syncing.join();
  EXPECT_EQ(documents.read("a.data").text, "1");
  EXPECT_THAT(entriesOf(folder), ElementsAre("a.data", "a.data.tmp", "synced"));

  // It goes on at last, and ends its save just as this copy saves. The save waits for it, takes
  // the lock again and tidies up after it.
  {
    const std::jthread finishing = letGoAfter(stalled, std::chrono::milliseconds(100));
    EXPECT_TRUE(saved(documents.write("a.data", "2")));
  }
  EXPECT_THAT(entriesOf(folder), ElementsAre("a.data", "synced"));

  // And a hold waits the whole patience again, as it did before the stall.
  ASSERT_EQ(flock(stalled.get(), LOCK_EX), 0);
  const std::jthread finishing = letGoAfter(stalled, std::chrono::milliseconds(500));
  EXPECT_TRUE(documents.hold()->isHeld());
}

// A draft is left over only where no save can still be writing it. Under the lock no other save is
// under way, so every other draft of the file is left over, even one that is named for a process
// that lives: in another container, that number is another process's. Where the file system keeps
// no locks, any other copy's save may be under way, so a draft must be of a process that has ended,
// or of an earlier one of this one's number, and older than any save takes; and none is left over
// where the save cannot tell the time of its own draft, against which the others' are told.
TEST(Documents, OnlyTheDraftsThatNoSaveCanStillWriteAreRemoved) {
  const std::string ended = std::to_string(endedProcess());
  const std::string own = std::to_string(getpid());
  const pid_t living = fork();  // as a copy of the game stopped in its terminal
  if (living == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // so that a test that fails on the way leaves none behind
    raise(SIGSTOP);
    std::_Exit(EXIT_SUCCESS);
  }
  const std::string alive = std::to_string(living);
  const std::time_t now = std::time(nullptr);
  constexpr std::time_t twoMinutes = 120;
  constexpr std::time_t year2300 = 10'413'792'000;  // from a clock gone wrong
  const struct {
    std::string name;
    std::time_t written;
    bool isLeftOverWithoutLocks;
  } drafts[] = {
      {"a.data." + ended + ".1.tmp", now - twoMinutes, true},
      {"a.data." + ended + ".2.tmp", now, false},
      {"a.data." + ended + ".3.tmp", year2300, false},
      {"a.data." + alive + ".1.tmp", now - twoMinutes, false},
      {"a.data." + alive + ".2.tmp", now, false},
      // an earlier process of this number, as where each copy starts as the same process
      {"a.data." + own + ".1.tmp", now - twoMinutes, true},
      {"a.data." + own + ".2.tmp", now, false},
      {"a.data.tmp", now - twoMinutes, true},
  };
  const struct {
    const char* saving;
    bool hasLocks;
    bool knowsItsOwnTime;
  } ways[] = {
      {"under the lock", true, true},
      {"without locks", false, true},
      {"without locks or the time of its own draft", false, false},
  };
  for (const auto& way : ways) {
    const ScratchFolder folder;
    const Documents documents(folder.path);
    for (const auto& draft : drafts) {
      std::ofstream(folder.path / draft.name) << "a draft";
      const timespec times[] = {{draft.written, 0}, {draft.written, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, (folder.path / draft.name).c_str(), times, 0), 0);
    }

    {
      std::optional<NoLocks> noLocks;
      std::optional<FileStatusFails> timesUnknown;
      if (!way.hasLocks) noLocks.emplace();
      if (!way.knowsItsOwnTime) timesUnknown.emplace();
      EXPECT_EQ(documents.hold()->isHeld(), way.hasLocks);
      EXPECT_TRUE(saved(documents.write("a.data", "7")));
    }
    EXPECT_EQ(documents.read("a.data").text, "7");
    for (const auto& draft : drafts) {
      const bool isLeftOver = way.hasLocks || (way.knowsItsOwnTime && draft.isLeftOverWithoutLocks);
      EXPECT_NE(fs::exists(folder.path / draft.name), isLeftOver)
          << draft.name << " by a save " << way.saving;
    }
  }
  kill(living, SIGKILL);
  waitpid(living, nullptr, 0);
}

// Two copies of the game may save the same file at the same moment.
TEST(Documents, TwoSaversAndAReaderOfOneFileMeetOnlyWholeTexts) {
  const ScratchFolder folder;
  const Documents documents(folder.path);
  const std::string texts[] = {"0", std::string(1000, '1'), std::string(3000, '2')};
  ASSERT_TRUE(saved(documents.write("best.data", texts[0])));
  std::vector<pid_t> savers;
  for (const std::string& text : {texts[1], texts[2]}) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int saves = 0; saves < 300; ++saves) {
        if (!savesAsItSays(documents, "best.data", text)) std::_Exit(EXIT_FAILURE);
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
        if (!saved(documents.write("best.data", text))) std::_Exit(EXIT_FAILURE);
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
    ASSERT_TRUE(saved(documents.write("best.data", texts[0])));
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
  }
}

}  // namespace
}  // namespace platform
