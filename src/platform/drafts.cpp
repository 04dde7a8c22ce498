#include "platform/drafts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A draft is named for its file, its process and its place among that process's saves:
// "<file>.<process>.<count>.tmp". An earlier version of the game named its one draft "<file>.tmp".
constexpr std::string_view draftEnding = ".tmp";
constexpr int mostDraftNames = 100;

// No save takes nearly as long, not even on a slow network share.
constexpr auto abandonedAfter = std::chrono::minutes(1);

struct DraftName {
  std::optional<pid_t> writer;  // none in the earlier version's name
};

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Only the names that the game gives its drafts: a player's "<file>.bak.tmp" is no draft.
std::optional<DraftName> draftNameOf(std::string_view entry, std::string_view file) {
  if (!entry.starts_with(file) || !entry.ends_with(draftEnding)) return std::nullopt;
  std::string_view between = entry.substr(file.size());
  if (between.size() < draftEnding.size()) return std::nullopt;
  between.remove_suffix(draftEnding.size());
  if (between.empty()) return DraftName{};
  if (!between.starts_with('.')) return std::nullopt;
  between.remove_prefix(1);
  const std::size_t dot = between.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view process = between.substr(0, dot);
  if (!isDigits(process) || !isDigits(between.substr(dot + 1))) return std::nullopt;
  pid_t writer = 0;
  if (std::from_chars(process.data(), process.data() + process.size(), writer).ec != std::errc{}) {
    return std::nullopt;  // more digits than any process has
  }
  return DraftName{writer};
}

// In whole seconds, which are enough. A file system may store any time at all, a draft dated
// centuries away among them, so the difference is taken only where it cannot overflow: between
// two times in order, whose distance fits the unsigned type.
bool isOlderBy(std::time_t earlier, std::time_t later, std::chrono::seconds age) {
  if (earlier >= later) return false;
  const auto distance = static_cast<std::uintmax_t>(later) - static_cast<std::uintmax_t>(earlier);
  return distance >= static_cast<std::uintmax_t>(age.count());
}

// Where nothing holds the lock, another process's save may be writing the draft at this moment. A
// copy of the game that is stopped, in a terminal or a debugger, may yet go on and finish its save.
// This process saves one file at a time, so another draft in its own name is that of an earlier
// process of the same number, as in a container where every copy of the game starts with the same
// number.
bool mayStillBeWritten(DraftName name) {
  if (!name.writer || *name.writer == getpid()) return false;
  return kill(*name.writer, 0) == 0 || errno != ESRCH;
}

// The draft of a process that looks gone may still be written: the process of another machine or
// container looks gone from here. Such a draft is left over only once nothing has written it for
// far longer than any save takes, which its age alone tells.
bool isAbandoned(const fs::path& draft, DraftName name, std::optional<std::time_t> now) {
  struct stat status {};
  if (!now || lstat(draft.c_str(), &status) != 0) return false;
  return isOlderBy(status.st_mtim.tv_sec, *now, abandonedAfter) && !mayStillBeWritten(name);
}

// None, or why not all of it could be written.
std::error_code writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return lastSystemError();
    if (written == 0) return std::make_error_code(std::errc::io_error);  // as no disk should
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::optional<Draft> writeDraft(const fs::path& file, std::string_view text,
                                std::error_code& error) {
  static std::atomic<unsigned> drafts = 0;
  const std::string stem = file.string() + "." + std::to_string(getpid()) + ".";
  for (int tries = 0; tries < mostDraftNames; ++tries) {
    Draft draft{stem + std::to_string(++drafts) + std::string(draftEnding), std::nullopt};
    const Descriptor written(
        open(draft.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!written.isOpen()) {
      error = lastSystemError();
      if (error == std::errc::file_exists) continue;  // a killed save's, or something else
      return std::nullopt;
    }
    error = writeAll(written.get(), text);
    if (!error && fsync(written.get()) != 0) error = lastSystemError();
    if (!error) {
      // Without its time, no other draft looks older than this one.
      struct stat status {};
      if (fstat(written.get(), &status) == 0) draft.written = status.st_mtim.tv_sec;
      return draft;
    }
    unlink(draft.path.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

void removeLeftoverDrafts(const fs::path& file, const Draft& own, bool isLockHeld) {
  const std::string name = file.filename();
  std::vector<fs::path> leftovers;
  // A failing disk or a network share may fail to list the folder. What was listed until then is
  // all there is to tidy, and the save goes on. Ages are told against this save's own draft, by
  // the clock of the file system, which on a network share need not agree with this machine's.
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& path = entry->path();
    const std::optional<DraftName> draft = draftNameOf(path.filename().native(), name);
    if (!draft || path == own.path) continue;
    if (isLockHeld || isAbandoned(path, *draft, own.written)) leftovers.push_back(path);
  }
  // A folder stays: it is no draft, and a draft finds another name.
  for (const fs::path& leftover : leftovers) unlink(leftover.c_str());
}

}  // namespace platform
