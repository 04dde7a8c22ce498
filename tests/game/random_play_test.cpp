// Seeded random play through every scene. To play more, or one seed again:
//   FIRST_SEED=7 SEEDS=100 build/sanitize/game-tests --gtest_filter='RandomPlay*'

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "shell/numbers.h"
#include "support/stage_play.h"

namespace support {
namespace {

// Simulated time, counted in frames by advance(), not time on the clock.
constexpr auto timePerSeed = 10min;

int fromEnvironment(const char* name, int usual) {
  const char* text = std::getenv(name);
  // A variable that is unset or holds no whole number gives the usual value.
  return text ? shell::parseWholeNumber(text).value_or(usual) : usual;
}

bool isInMenu(const Player& player) { return player.scene().find("menu") != std::string::npos; }

// Plays at random from one seed and checks the game as it goes. The saved files, touches, keys and
// pauses all draw from the same generator, so a change in the number or order of draws gives a
// seed a different game.
class Monkey {
 public:
  explicit Monkey(int seed) : random_(static_cast<unsigned>(seed)), player_(oldProgress()) {}

  void play() {
    // A failed expectation does not stop a test by itself, so the loop looks for one before each
    // action.
    while (played_ < timePerSeed && !testing::Test::HasFailure()) {
      act();
      checkSceneOpening();
      // Mostly 0 to 2 frames, now and then up to 44. With 0, the next action falls in the same
      // frame.
      for (int frames = chance(4) ? upTo(45) : upTo(3); frames > 0; --frames) advance();
      checkBests();
      if (chance(300)) findMenu();
    }
    findMenu();
  }

 private:
  // What a scene holds as it opens.
  using Census = std::array<std::size_t, 5>;

  // Gives 0 to limit - 1, so the limit must be above zero; chance(3) is true for one remainder in
  // three.
  int upTo(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool chance(int oneIn) { return upTo(oneIn) == 0; }

  Point within(Point topLeft, int width, int height) {
    return topLeft + Point{static_cast<float>(upTo(width)), static_cast<float>(upTo(height))};
  }

  Files oldProgress() {
    const char* texts[] = {"0", "1", "3", "5", "", "junk", "-1", "99999999999999999999"};
    Files files;
    for (const stage::StageDefinition& definition : allStages()) {
      // Rating and score are drawn apart, so a stage may have one without the other, and either
      // may hold text that is no number.
      if (!chance(3)) files[bestRatingFile(definition.stageId)] = texts[upTo(std::size(texts))];
      if (chance(3)) files[bestScoreFile(definition.stageId)] = texts[upTo(std::size(texts))];
    }
    return files;
  }

  Point somewhere() {
    if (chance(3)) return within({-60, -60}, 600, 440);
    if (!isInMenu(player_) && !seesResult(player_) && !chance(6)) {
      // The press lands at x 120 to 174 and y 165 to 209, and the drag then goes to x 20 to 129
      // and y 200 to 269.
      return touching_ ? within({20, 200}, 110, 70) : within({120, 165}, 55, 45);  // a fair shot
    }
    // Starting with the empty sky keeps the list from being empty, which the remainder below
    // relies on.
    std::vector<Point> buttons{emptySky};
    for (const Drawn& drawn : player_.screen()) {
      if (drawn.name.starts_with("btn_") || drawn.name == "Yes" || drawn.name == "Cancel") {
        buttons.push_back(drawn.centre);
      }
    }
    return buttons[random_() % buttons.size()];
  }

  void act() {
    engine::Engine& engine = player_.engine();
    if (chance(30)) {
      // Key and phase are drawn apart, so a key may come up without having gone down.
      engine.key({chance(2) ? engine::Key::back : engine::Key::escape,
                  chance(2) ? engine::KeyPhase::down : engine::KeyPhase::up});
    } else if (chance(40)) {
      engine.systemEvent(chance(2) ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
    } else if (!touching_ && chance(6)) {
      swipe();
    } else if (!touching_) {
      player_.press(somewhere());
      touching_ = true;
    } else if (chance(2)) {
      player_.moveTo(somewhere());
    } else {
      // Both ways end the touch, so touching_ is cleared for either; one in ten is a cancel.
      chance(10) ? player_.cancelTouch() : player_.lift();
      touching_ = false;
    }
  }

  // To the other page of a menu, or to the other ship and back.
  void swipe() {
    const Point start = within({190, 60}, 260, 200);
    const auto distance = static_cast<float>(60 + upTo(200));
    player_.drag(start, start + Point{chance(2) ? distance : -distance, 0});
  }

  void advance() {
    player_.wait(engine::Frames(1));
    played_ += engine::Frames(1);
    checkSceneOpening();
  }

  void checkSceneOpening() {
    // Stores the new name while comparing the old one, so each change is counted once. lastScene_
    // starts empty, which makes the first scene count as a change.
    if (std::exchange(lastScene_, player_.scene()) == player_.scene()) return;
    const engine::Scene& scene = player_.engine().scenes.scene();
    const Census census{player_.engine().screen.count(), scene.timers.count(),
                        scene.transitions.count(), player_.platform().pictures.size(),
                        player_.platform().sounds.size()};
    // The first visit stores its census and compares it with itself. Later visits must match it,
    // so a timer or picture left over from an earlier scene shows up here.
    EXPECT_EQ(firstVisits_.try_emplace(lastScene_, census).first->second, census) << lastScene_;
  }

  void checkBests() {
    for (const auto& [name, text] : player_.platform().documents) {
      // This file holds no best, so it may go down.
      if (name == "stage_no.data") continue;
      // A text that is no number still counts as cleared, so it ranks above "0".
      const double best =
          text == "0" ? 0 : std::max(0.5, 1.0 * shell::parseWholeNumber(text).value_or(0));
      // A file met for the first time is compared with 0 and passes. "-1" ranks as 0.5 and "3" as
      // 3, so going from "3" to "-1" fails.
      EXPECT_GE(best, std::exchange(bests_[name], best)) << name;
    }
  }

  // Whatever has happened, a player who looks at the screen gets back to a menu.
  void findMenu() {
    // A finger still down from act() is lifted first, so that the taps below start a touch of
    // their own.
    if (std::exchange(touching_, false)) player_.lift();
    for (int second = 0; second < 60; ++second) {
      checkSceneOpening();
      if (isInMenu(player_)) return;
      // The first picture found takes the only tap of this second. An open question or pause panel
      // is answered before the pause button is tried.
      const bool tapped = player_.tapOn("Yes") || player_.tapOn("btn_pausemenu.png") ||
                          player_.tapOn("btn_menu.png") || player_.tapOn("btn_pause.png");
      if (!tapped) player_.tap(emptySky);
      checkSceneOpening();
      // Goes frame by frame, not in one wait, so that a scene opening within the second is counted
      // as it opens.
      for (engine::Frames frame{}; frame < 1s; ++frame) advance();
    }
    ADD_FAILURE() << "stuck in " << player_.scene();
  }

  // Must be declared before player_: members are initialised in this order, and oldProgress()
  // draws from random_ to make the player's files.
  std::mt19937 random_;
  Player player_;
  bool touching_ = false;
  engine::Duration played_{};
  std::string lastScene_;
  std::map<std::string, Census> firstVisits_;
  std::map<std::string, double> bests_;
};

class RandomPlay : public testing::TestWithParam<int> {};

// The seed is in the test's name, so even a crash tells it.
TEST_P(RandomPlay, BreaksNothingLosesNothingAndNeverSticks) { Monkey(GetParam()).play(); }

auto seeds() {
  const int first = fromEnvironment("FIRST_SEED", 1);
  // The end is left out: the usual values give seeds 1 to 6, and FIRST_SEED=7 with SEEDS=100 gives
  // 7 to 106.
  return testing::Range(first, first + fromEnvironment("SEEDS", 6));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, seeds(),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace support
