// Drafts: the new text of a file, written in full beside it before it takes the file's place, so
// that the file never holds a part of a text.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct Draft {
  std::filesystem::path path;
  // By the clock of the file system that holds it, in whole seconds; none where it cannot tell.
  std::optional<std::time_t> written;
};

// A new file of this save's own, under a name that nothing else has, so that nothing is written
// through a link planted there or into another save's draft. Its text is on the disk.
std::optional<Draft> writeDraft(const std::filesystem::path& file, std::string_view text);

// Removes the drafts of the file that killed saves have left, and nothing else. Under the lock, no
// other save is under way, so every other draft is left over. Where the lock is unavailable, only
// the drafts that no save can be writing any more are.
void removeLeftoverDrafts(const std::filesystem::path& file, const Draft& own, bool isLockHeld);

}  // namespace platform
