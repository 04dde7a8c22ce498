#include "platform/pictures.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/helper_threads.h"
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

namespace {

// Decoding is most of the cost of opening a scene, and each file is a job of its own. More threads
// than this open hardly faster, and each keeps memory of its own.
constexpr unsigned mostDecoders = 4;

std::vector<std::optional<Bitmap>> decodeAll(const std::vector<std::filesystem::path>& paths) {
  const PixelFormatsForDecoders formats;
  std::vector<std::optional<Bitmap>> bitmaps(paths.size());
  std::atomic<std::size_t> next = 0;
  const auto decodeUntilDone = [&] {
    for (std::size_t i = next++; i < paths.size(); i = next++) bitmaps[i] = decodeBitmap(paths[i]);
  };
  const std::size_t threads = std::clamp<std::size_t>(
      std::min(std::thread::hardware_concurrency(), mostDecoders), 1, paths.size());
  runWithHelpers(static_cast<unsigned>(threads - 1), decodeUntilDone);
  return bitmaps;
}

}  // namespace

void Pictures::prepare() {
  std::erase_if(inUse_, [](const auto& entry) { return entry.second.expired(); });
  const bool highResolution = window_.viewport().toPixels.scale >= config_.highResolutionScale;
  std::vector<std::shared_ptr<Picture>> due;
  std::vector<std::string> files;
  std::vector<std::filesystem::path> paths;
  for (const auto& [name, entry] : inUse_) {
    std::shared_ptr<Picture> picture = entry.lock();
    if (picture->isHighResolution == highResolution) continue;
    picture->isHighResolution = highResolution;
    picture->sprite.reset();
    files.push_back(fileInSet(name, highResolution));
    paths.push_back(folder_.pathOf(files.back()));
    due.push_back(std::move(picture));
  }
  if (due.empty()) return;

  std::vector<std::optional<Bitmap>> bitmaps = [&] {
    const QuietLibraries quiet;
    return decodeAll(paths);
  }();
  // Textures belong to the renderer, and so to this thread.
  for (std::size_t i = 0; i < due.size(); ++i) {
    if (bitmaps[i]) {
      due[i]->sprite.emplace(window_.renderer(), *bitmaps[i]);
    } else {
      folder_.reportUnusable(files[i]);
    }
  }
  // What the decoders let go of would otherwise stay with the process.
  bitmaps.clear();
  malloc_trim(0);
}

std::string Pictures::fileInSet(const std::string& file, bool highResolution) const {
  if (!highResolution) return file;
  const std::size_t extension = std::min(file.rfind('.'), file.size());
  return std::string(file).insert(extension, config_.highResolutionSuffix);
}

}  // namespace platform
