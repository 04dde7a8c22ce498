/*
 * Puts the engine's platform together from window, pictures, fonts, audio and documents, and
 * passes requests on to the part that serves them. First open() finds the resource folder, before
 * it starts any library, then it sets up Libraries and the window and hands them all to the
 * constructor; a missing folder or window ends in null. For each frame, draw() readies the window
 * and the pictures, and then the engine draws through the graphics it got from loadPicture(),
 * makeShape() and makeText().
 */
#include "platform/sdl_platform.h"

#include <SDL_image.h>

#include <csignal>
#include <cstdlib>

#include "platform/bitmap.h"
#include "platform/console.h"
#include "platform/shape.h"
#include "platform/text.h"

namespace platform {
namespace {

// SDL allocates the path, hence the owner with SDL_free. Without a path the platform still opens,
// and Documents is told the reason.
Documents openDocuments(const engine::Config& config) {
  const Owned<char, SDL_free> path(SDL_GetPrefPath("", std::string(config.documentsName).c_str()));
  if (!path) return Documents::withoutDirectory(SDL_GetError());
  return Documents(path.get());
}

// SDL turns SIGINT and SIGTERM into a request to quit, which saves what is left to save. A hang-up,
// as when the terminal that started the game closes, asks the same.
void quitOnHangUp(int /*signal*/) { std::raise(SIGTERM); }

Surface loadIcon(const std::filesystem::path& path) {
  const QuietLibraries quiet;
  return decodePicture(path);
}

}  // namespace

// Sets the hints before the window opens, so that they are in place by then, and shuts SDL down
// when the last owner lets go.
struct SdlPlatform::Libraries {
  Libraries() {
    // The mouse and a finger are the same touch to us, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A drag that leaves the window goes on sending its moves and its release.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that gives the window focus counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nothing depends on the console lines, so the game goes on when their reader has gone.
    std::signal(SIGPIPE, SIG_IGN);
    // Unless the game was started to stay on once its terminal has gone.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
      std::signal(SIGHUP, quitOnHangUp);
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
  ~Libraries() {
    IMG_Quit();
    SDL_Quit();
  }
};

std::unique_ptr<SdlPlatform> SdlPlatform::open(const engine::Config& config) {
  const auto resources = ResourceFolder::find();
  if (!resources) {
    platform::writeErrorLine("cannot find the resources folder that belongs with the program");
    return nullptr;
  }
  // A shared_ptr remembers how to delete its object, so the header gets by with a mere declaration
  // of Libraries.
  auto libraries = std::make_shared<Libraries>();
  auto window = Window::open(config);
  if (!window) {
    platform::writeErrorLine(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlPlatform>(
      new SdlPlatform(config, std::move(libraries), std::move(window), *resources));
}

SdlPlatform::SdlPlatform(const engine::Config& config, std::shared_ptr<Libraries> libraries,
                         std::unique_ptr<Window> window, const std::filesystem::path& resources)
    : libraries_(std::move(libraries)),
      window_(std::move(window)),
      folder_(resources),
      pictures_(*window_, folder_, config),
      documents_(openDocuments(config)) {
  const Surface icon = loadIcon(folder_.pathOf(config.iconFile));
  if (icon) {
    window_->setIcon(icon.get());
  } else {
    folder_.reportUnusable(std::string(config.iconFile));
  }
}

// The pictures are prepared after the refit because they choose their set by the viewport's scale,
// and before the engine draws because a picture without a sprite draws nothing.
void SdlPlatform::draw(const engine::Engine& engine) {
  window_->refit();
  pictures_.prepare();
  window_->clear();
  engine.draw();
}

std::shared_ptr<engine::Graphic> SdlPlatform::loadPicture(std::string_view file) {
  return pictures_.load(file);
}

std::shared_ptr<engine::Graphic> SdlPlatform::makeShape(engine::Colour fill, float cornerRadius) {
  return std::make_shared<Shape>(*window_, fill, cornerRadius);
}

std::shared_ptr<engine::Graphic> SdlPlatform::makeText(std::string_view text,
                                                       const engine::TextStyle& style) {
  return std::make_shared<Text>(*window_, fonts_, text, style);
}

engine::Size SdlPlatform::measureText(std::string_view text, const engine::TextStyle& style) {
  return fonts_.measure(std::string(text), style);
}

std::shared_ptr<engine::SoundClip> SdlPlatform::loadSound(std::string_view file) {
  return audio_.load(std::string(file));
}

void SdlPlatform::stopAllSound() { audio_.stopAll(); }

engine::Document SdlPlatform::readDocument(std::string_view name) { return documents_.read(name); }

std::optional<engine::DocumentFault> SdlPlatform::writeDocument(std::string_view name,
                                                                std::string_view text) {
  return documents_.write(name, text);
}

// Without the qualifier, the name would find this member, which would call itself without end.
void SdlPlatform::writeLine(std::string_view line) { platform::writeLine(line); }

void SdlPlatform::writeErrorLine(std::string_view line) { platform::writeErrorLine(line); }

// The copy gives SDL the terminated string it needs, which a string_view does not promise.
void SdlPlatform::openWebView(engine::Rect /*frame*/, std::string_view address) {
  SDL_OpenURL(std::string(address).c_str());
}

std::string_view SdlPlatform::name() const { return SDL_GetPlatform(); }

bool SdlPlatform::isDevice() const { return name() == "Android" || name() == "iOS"; }

// Ends at once, without running destructors or exit handlers, so Libraries does not shut SDL down.
void SdlPlatform::endProcess() { std::_Exit(EXIT_SUCCESS); }

}  // namespace platform
