// The engine's platform, on SDL.
#pragma once

#include <memory>

#include "engine/config.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "platform/audio.h"
#include "platform/documents.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/window.h"

namespace platform {

class SdlPlatform : public engine::Platform {
 public:
  // None, after one line on standard error, when there is no resources folder or no display.
  static std::unique_ptr<SdlPlatform> open(const engine::Config& config);

  Window& window() { return *window_; }
  // Draws what the engine shows; `Window::present` then puts it on the screen.
  void draw(const engine::Engine& engine);

  std::shared_ptr<engine::Graphic> loadPicture(std::string_view file) override;
  std::shared_ptr<engine::Graphic> makeShape(engine::Colour fill, float cornerRadius) override;
  std::shared_ptr<engine::Graphic> makeText(std::string_view text,
                                            const engine::TextStyle& style) override;
  engine::Size measureText(std::string_view text, const engine::TextStyle& style) override;

  std::shared_ptr<engine::SoundClip> loadSound(std::string_view file) override;
  void stopAllSound() override;

  engine::Document readDocument(std::string_view name) override;
  std::optional<engine::DocumentFault> writeDocument(std::string_view name,
                                                     std::string_view text) override;
  std::shared_ptr<const engine::DocumentsHold> holdDocuments() override {
    return documents_.hold();
  }

  void writeLine(std::string_view line) override;
  void writeErrorLine(std::string_view line) override;

  // There is no view to embed: the page opens in the system's browser, which the player closes.
  void openWebView(engine::Rect frame, std::string_view address) override;
  void closeWebView() override {}
  void hideStatusBar() override {}  // a desktop window has none

  std::string_view name() const override;
  bool isDevice() const override;
  void endProcess() override;

 private:
  struct Libraries;

  SdlPlatform(const engine::Config& config, std::shared_ptr<Libraries> libraries,
              std::unique_ptr<Window> window, const std::filesystem::path& resources);

  std::shared_ptr<Libraries> libraries_;  // first, so that they are shut down last
  std::unique_ptr<Window> window_;
  ResourceFolder folder_;
  Pictures pictures_;
  Fonts fonts_{folder_};
  Audio audio_{folder_};
  Documents documents_;
};

}  // namespace platform
