/*
 * Opens SDL, builds the app on it and runs the frame loop; without SDL it exits with failure.
 */
#include <cstdlib>

#include "platform/frame_loop.h"
#include "platform/sdl_platform.h"
#include "scene_table.h"
#include "shell/app.h"
#include "shell/config.h"

int main() {
  const auto sdl = platform::SdlPlatform::open(shell::config);
  if (!sdl) return EXIT_FAILURE;
  shell::App app(*sdl, sceneTable());
  platform::runFrameLoop(*sdl, app.engine);
  return EXIT_SUCCESS;
}
