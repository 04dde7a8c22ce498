#include "platform/pictures.h"

#include <vector>

#include "platform/console.h"
#include "platform/sprite.h"

namespace platform {

class Pictures::Picture : public engine::Graphic {
 public:
  explicit Picture(const Window& window) : window_(window) {}

  void draw(const engine::Transform& centre, engine::Size size, float alpha) override {
    if (sprite) sprite->draw(window_.viewport().toPixels * centre, size, alpha);
  }

  std::optional<Sprite> sprite;          // none for a file that cannot be loaded
  std::optional<bool> isHighResolution;  // none until it has been prepared

 private:
  const Window& window_;
};

std::shared_ptr<engine::Graphic> Pictures::load(std::string_view file) {
  std::weak_ptr<Picture>& entry = inUse_[std::string(file)];
  std::shared_ptr<Picture> picture = entry.lock();
  if (!picture) entry = picture = std::make_shared<Picture>(window_);
  return picture;
}

void Pictures::prepare() {
  std::erase_if(inUse_, [](const auto& entry) { return entry.second.expired(); });
  const bool highResolution = window_.viewport().toPixels.scale >= config_.highResolutionScale;
  for (const auto& [name, entry] : inUse_) {
    const std::shared_ptr<Picture> picture = entry.lock();
    if (picture->isHighResolution == highResolution) continue;
    picture->isHighResolution = highResolution;
    picture->sprite.reset();

    const std::string file = fileInSet(name, highResolution);
    const std::optional<Bitmap> bitmap = [&] {
      const QuietLibraries quiet;
      return decodeBitmap(folder_.pathOf(file));
    }();
    if (bitmap) {
      picture->sprite.emplace(window_.renderer(), *bitmap);
    } else {
      folder_.reportUnusable(file);
    }
  }
}

std::string Pictures::fileInSet(const std::string& file, bool highResolution) const {
  if (!highResolution) return file;
  const std::size_t extension = std::min(file.rfind('.'), file.size());
  return std::string(file).insert(extension, config_.highResolutionSuffix);
}

}  // namespace platform
