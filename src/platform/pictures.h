// The pictures in use, each in the set that suits the window's scale.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/config.h"
#include "engine/platform.h"
#include "platform/resource_folder.h"
#include "platform/window.h"

namespace platform {

class Pictures {
 public:
  Pictures(const Window& window, ResourceFolder& folder, const engine::Config& config)
      : window_(window), folder_(folder), config_(config) {}

  // Shared with whoever holds the same picture, and freed with its last holder.
  std::shared_ptr<engine::Graphic> load(std::string_view file);

  // Before drawing: decodes whatever has been asked for since, or everything if the window has
  // crossed into the other set's scale.
  void prepare();

 private:
  class Picture;

  std::string fileInSet(const std::string& file, bool highResolution) const;

  const Window& window_;
  ResourceFolder& folder_;
  engine::Config config_;
  std::map<std::string, std::weak_ptr<Picture>> inUse_;
};

}  // namespace platform
