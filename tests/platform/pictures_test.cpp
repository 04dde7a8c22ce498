#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "refused_threads.h"
#include "shell/config.h"
#include "support/player.h"

namespace platform {
namespace {

using namespace support;

// What a stage asks for is decoded on several threads at once, by the real decoders, into a real
// renderer, or on fewer where the system starts fewer. A file that fails to decode is the one line
// that tells.
TEST(Pictures, AStageOpensWithEveryPictureInTheSetThatSuitsTheWindow) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const std::unique_ptr<Window> window = Window::open(shell::config);
  ASSERT_TRUE(window) << SDL_GetError();
  const Player player;
  player.open("stage405");
  player.wait(300ms);
  const std::set<std::string> wanted(player.platform().pictures.begin(),
                                     player.platform().pictures.end());
  ASSERT_GT(wanted.size(), 20U);

  // As many threads as the decoders like; none beside the calling one; one.
  const std::optional<int> threadsThatStart[] = {std::nullopt, 0, 1};
  for (const std::optional<int>& threadsStarted : threadsThatStart) {
    ResourceFolder folder(ResourceFolder::find().value());  // which reports a file once
    Pictures pictures(*window, folder, shell::config);
    std::vector<std::shared_ptr<engine::Graphic>> held{pictures.load("pic_missing.png")};
    std::ranges::transform(wanted, std::back_inserter(held),
                           [&](const std::string& file) { return pictures.load(file); });

    testing::internal::CaptureStderr();
    {
      const ThreadsRefused refused(threadsStarted);
      pictures.prepare();
      if (threadsStarted) {
        EXPECT_EQ(refused.started(), *threadsStarted);
      } else {
        EXPECT_EQ(refused.started() > 0, std::thread::hardware_concurrency() > 1);
      }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "three-anchors: cannot load " + folder.pathOf("pic_missing@2x.png").string() + "\n")
        << threadsStarted.value_or(-1);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace platform
