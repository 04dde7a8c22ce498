// Sound output. Without an audio device everything works, silently.
#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"
#include "platform/limiter.h"
#include "platform/resource_folder.h"

namespace platform {

class Audio {
 public:
  explicit Audio(ResourceFolder& folder);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  std::shared_ptr<engine::SoundClip> load(const std::string& file);
  void stopAll() const;

 private:
  ResourceFolder& folder_;
  bool isOpen_;
  Limiter limiter_;  // works on the mixer's thread while the device is open
};

}  // namespace platform
