/*
 * Passes frames, touches and system events to the running scene through SceneManager::dispatch, so
 * that a scene change asked for meanwhile waits until the callback has returned.
 */
#include "engine/engine.h"

namespace engine {

void Engine::advanceFrame() { scenes.dispatch(&Scene::advanceFrame); }

void Engine::touch(TouchPhase phase, Point position) {
  scenes.dispatch([=](Scene& scene) { scene.touches.dispatch(phase, position); });
}

bool Engine::key(const KeyEvent& event) {
  if (event.key == Key::escape && scenes.scene().alert.isOpen()) {
    scenes.dispatch([](Scene& scene) { scene.alert.dismiss(); });
    return true;
  }
  // Without a listener the answer is false, which leaves the key to the platform.
  return keyListener && keyListener(event);
}

void Engine::systemEvent(SystemEvent event) {
  if (event == SystemEvent::exit && exitListener) exitListener();
  scenes.dispatch([=](Scene& scene) {
    if (scene.systemListener) scene.systemListener(event);
  });
}

}  // namespace engine
