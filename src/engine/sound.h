// A handle to a sound that a scene has loaded. It falls silent once the scene is left.
#pragma once

#include <memory>

#include "engine/platform.h"

namespace engine {

class Sound {
 public:
  Sound() = default;
  explicit Sound(const std::shared_ptr<SoundClip>& clip) : clip_(clip) {}

  void play() const {
    if (const auto clip = clip_.lock()) clip->play();
  }

 private:
  std::weak_ptr<SoundClip> clip_;
};

}  // namespace engine
