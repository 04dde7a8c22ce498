// Drafts: the new text of a file, written in full beside it before it takes the file's place, so
// that the file never holds a part of a text.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

struct Draft {
  std::filesystem::path path;
  // By the clock of the file system that holds it, in whole seconds; none where it cannot tell.
  std::optional<std::time_t> written;
};

// A new file of this save's own, under a name that nothing else has, so that nothing is written
// through a link planted there or into another save's draft. Its text is on the disk. None, with
// the error, where it cannot be written.
std::optional<Draft> writeDraft(const std::filesystem::path& file, std::string_view text,
                                std::error_code& error);

// Removes the drafts of the file that killed saves have left, and nothing else. Under the lock,
// every other draft is left over: this game saves only under the lock where there is one. (A copy
// of an earlier version, which went on without the lock after a stall, then finds its draft gone,
// and its save fails and says so.) Where the lock is unavailable, only the drafts that no save can
// be writing any more are.
void removeLeftoverDrafts(const std::filesystem::path& file, const Draft& own, bool isLockHeld);

}  // namespace platform
