// The documents folder, locked against the saves of every other process that locks it too, such as
// a second copy of the game, so that what one copy reads stays true until it writes it back.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/platform.h"
#include "platform/descriptor.h"

namespace platform {

class FolderLock : public engine::DocumentsHold {
 public:
  enum class Outcome {
    held,
    refused,      // another process kept it for all of the patience
    unavailable,  // the folder cannot be opened, or its file system keeps no locks
  };

  FolderLock() = default;  // of no folder at all
  // While another process holds the lock, waits for it for as long as the patience at most.
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);

  Outcome outcome() const { return outcome_; }
  bool isHeld() const { return outcome_ == Outcome::held; }
  const Descriptor& folder() const { return folder_; }

 private:
  Descriptor folder_{-1};
  Outcome outcome_ = Outcome::unavailable;
};

}  // namespace platform
