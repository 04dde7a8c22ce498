// A bare engine on the fake platform, with one empty scene open.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/fake_platform.h"

namespace engine {

using namespace std::chrono_literals;

class EngineFixture : public testing::Test {
 protected:
  EngineFixture() {
    engine.scenes.add("empty", [this](Scene& opened) {
      scene = &opened;
      return opened.root.addGroup();
    });
    engine.scenes.change("empty");
  }

  void wait(Duration time) {
    for (Frames waited{}; waited < time; ++waited) engine.advanceFrame();
  }

  void drag(Point from, Point to) {
    engine.touch(TouchPhase::began, from);
    engine.touch(TouchPhase::moved, to);
    engine.touch(TouchPhase::ended, to);
  }

  const std::vector<support::Drawn>& screen() {
    platform.drawn.clear();
    engine.draw();
    return platform.drawn;
  }

  // A callback that notes its name in the log.
  auto note(const char* name) {
    return [this, name] { log.emplace_back(name); };
  }

  support::FakePlatform platform;
  Engine engine{platform, {480, 320}};
  Scene* scene = nullptr;
  std::vector<std::string> log;
};

}  // namespace engine
