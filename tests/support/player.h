// Somebody playing the real game on the fake platform: touches go in, and what can be seen, heard
// and kept comes out.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "scene_table.h"
#include "shell/app.h"
#include "support/fake_platform.h"

namespace support {

using engine::Point;
using namespace std::chrono_literals;

using Files = std::map<std::string, std::string>;

class Player {
 public:
  // Starts the game, at the logo.
  explicit Player(Files documents = {}, const shell::SceneTable& scenes = sceneTable());
  Player(Player&&) = default;
  // It would free the old platform while the old game still plays on it.
  Player& operator=(Player&&) = delete;

  FakePlatform& platform() const { return *platform_; }
  engine::Engine& engine() const { return app_->engine; }
  const std::string& scene() const { return engine().scenes.sceneName(); }

  // The one thing a real player cannot do: go straight to a scene.
  void open(const std::string& sceneName) const { app_->switchScene(sceneName); }

  void wait(engine::Duration time) const;  // rounded up to whole frames
  // Returns whether the condition came to hold in time.
  bool waitUntil(const std::function<bool()>& condition, engine::Duration limit = 30s) const;
  bool waitFor(std::string_view name) const;

  void press(Point at);
  void moveTo(Point at);
  void lift();
  void cancelTouch();
  void tap(Point at);
  void drag(Point from, Point to);
  // Taps the middle of a picture or text, and returns false if it is not there.
  bool tapOn(std::string_view name);
  // Drags from the waiting ball and lets go.
  void fire(Point release);
  // Closes the window, or leaves by the back key, or has the system end the game.
  void close() const { engine().systemEvent(engine::SystemEvent::exit); }

  // All that is drawn, from the bottom up.
  const std::vector<Drawn>& screen() const;
  // A name is a picture's file or a text.
  std::vector<Drawn> findAll(std::string_view name) const;
  std::optional<Drawn> find(std::string_view name) const;
  bool sees(std::string_view name) const { return find(name).has_value(); }
  bool sees(std::string_view name, Point at) const;
  int litShotIcons() const;
  float cameraX() const;  // in a stage: 0 at the cannon, -480 at the target

  int heard(std::string_view sound) const;
  std::string file(const std::string& name) const;  // "(none)" if there is no such file

 private:
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<shell::App> app_;
  Point finger_;
};

}  // namespace support
