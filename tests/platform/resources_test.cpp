#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/resource_folder.h"
#include "scenes/stage_fixture.h"

namespace platform {
namespace {

using namespace support;

// All that the game asks for, with the largest size at which it draws each picture.
struct Wants {
  std::set<std::string> sounds;
  // The icon is put in by hand, so that it is checked whether or not a scene asks for it.
  std::set<std::string> pictures{"icon.png"};
  std::map<std::string, engine::Size> sizes;

  void note(const Player& player) {
    sounds.insert(player.platform().sounds.begin(), player.platform().sounds.end());
    pictures.insert(player.platform().pictures.begin(), player.platform().pictures.end());
    for (const Drawn& drawn : player.screen()) {
      if (drawn.size.width > sizes[drawn.name].width) sizes[drawn.name] = drawn.size;
    }
  }
};

// Each scene is opened with no progress and again with all stages won, as the two may show
// different pictures. The shots add what appears only in play.
Wants everythingTheGameWants() {
  Files allWon;
  for (const auto& definition : allStages()) allWon[bestRatingFile(definition.stageId)] = "4";

  Wants wants;
  for (const Files& progress : {Files(), allWon}) {
    const Player player(progress);
    for (const auto& entry : sceneTable()) {
      player.open(entry.first);
      player.wait(300ms);
      wants.note(player);
    }
  }
  const PiecePlacement layout[] = {enemyUnderShot};
  for (const Shots& shots : {Shots{intoTheWater, ontoTheDeck}, Shots(5, intoTheWater)}) {
    Player player = playerIn(layout);
    playShots(player, shots);
    wants.note(player);
  }
  return wants;
}

// A file that does not decode gives an empty size, which fails the check of the width.
engine::Size pixelSizeOf(const std::filesystem::path& path) {
  const auto bitmap = decodeBitmap(path);
  if (!bitmap) return {};
  return {static_cast<float>(bitmap->wholeSize.x), static_cast<float>(bitmap->wholeSize.y)};
}

TEST(Resources, EveryFileThatTheGameAsksForDecodesAndHasItsTwin) {
  const ResourceFolder folder(ResourceFolder::find().value());
  const Wants wants = everythingTheGameWants();

  for (const std::string& file : wants.pictures) {
    SCOPED_TRACE(file);
    const engine::Size size = pixelSizeOf(folder.pathOf(file));
    EXPECT_GT(size.width, 0);
    // A picture may be loaded without being drawn, and then has no size to compare.
    if (wants.sizes.contains(file)) {
      EXPECT_EQ(size, wants.sizes.at(file));
    }
    const std::string twin = std::string(file).insert(file.rfind('.'), "@2x");
    EXPECT_EQ(pixelSizeOf(folder.pathOf(twin)), (engine::Size{2 * size.width, 2 * size.height}));
  }

  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512), 0);
  // An exact count, to be changed along with the game's sounds.
  EXPECT_EQ(wants.sounds.size(), 11U);
  for (const std::string& file : wants.sounds) {
    const Owned<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV(folder.pathOf(file).c_str()));
    EXPECT_TRUE(sound && sound->alen > 0) << file;
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

}  // namespace
}  // namespace platform
