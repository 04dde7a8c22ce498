/*
 * Feeds made-up SDL events straight to Input and checks what reaches the game. A scene in the
 * engine writes each touch and system event that it hears into one list of strings, so a test can
 * compare both what arrived and in which order. Positions go in as window or finger coordinates
 * and come out in units of the content. The last test drives FramePacer with a clock of its own,
 * without waiting.
 */
#include "platform/input.h"

#include <gmock/gmock.h>

#include "platform/frame_pacer.h"
#include "shell/numbers.h"
#include "support/fake_platform.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A window wider than the content, on a display with two pixels to each unit of the mouse.
class InputTest : public testing::Test {
 protected:
  ~InputTest() override { SDL_VideoQuit(); }

  InputTest() {
    // The dummy driver offers itself only when it is asked for by name.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_VideoInit(nullptr) != 0) ADD_FAILURE() << SDL_GetError();
    // The phases and names are picked by the number of the enum value, so both arrays must keep
    // the order of their enums.
    engine.scenes.add("listening", [this](engine::Scene& scene) {
      scene.touches.listen([this](const engine::Touch& touch) {
        const char* phases[] = {"began ", "moved ", "ended ", "cancelled "};
        heard.push_back(phases[static_cast<int>(touch.phase)] +
                        shell::formatDecimal(touch.position.x) + "," +
                        shell::formatDecimal(touch.position.y));
      });
      scene.systemListener = [this](engine::SystemEvent event) {
        const char* names[] = {"suspend", "resume", "exit"};
        heard.emplace_back(names[static_cast<int>(event)]);
      };
      return scene.root.addGroup();
    });
    engine.scenes.change("listening");
  }

  // SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL makes up from a finger.
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
      event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
    } else {
      event.button = {type, 0, 0, which, button, 0, 1, 0, x, y};
    }
    input.handle(event);
  }

  // x and y are fractions of the window, from 0 to 1, not pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    input.handle({.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0}});
  }

  void window(Uint8 what) {
    input.handle({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}});
  }

  void releaseBackKey() {
    SDL_Event event{.type = SDL_KEYUP};
    event.key.keysym.sym = SDLK_AC_BACK;
    input.handle(event);
  }

  support::FakePlatform fake;
  engine::Engine engine{fake, {480, 320}};
  // The content is drawn at twice its size, 960 by 640, which leaves 120 free on either side of
  // the window. The mouse at 600,320 is thus at (600 - 120) / 2 = 240 and 320 / 2 = 160 in the
  // content.
  Viewport viewport = Viewport::fit({480, 320}, {1200, 640}, {2400, 1280});
  Input input{engine, viewport};
  std::vector<std::string> heard;
};

// Held to the window, not to the content: x of -500 becomes 0 and so -60, and 5000,5000 becomes
// 1200,640 and so 540,320.
TEST_F(InputTest, TheLeftButtonIsTheTouchAndADragIsHeldToTheWindow) {
  mouse(SDL_MOUSEMOTION, 1, 1);
  mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 600, 320);
  mouse(SDL_MOUSEMOTION, -500, 100);
  mouse(SDL_MOUSEBUTTONUP, 5000, 5000);
  EXPECT_THAT(heard, ElementsAre("began 240,160", "moved -60,50", "ended 540,320"));
}

// The mouse event made up from the finger is passed over, and the release of the real mouse does
// not end the finger's touch.
TEST_F(InputTest, OneFingerCountsOnceAndFurtherOnesNotAtAll) {
  mouse(SDL_MOUSEBUTTONDOWN, 600, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F);
  finger(SDL_FINGERDOWN, 8, 0, 0);
  mouse(SDL_MOUSEBUTTONUP, 0, 0);
  finger(SDL_FINGERUP, 7, 0.5F, 0.5F);
  finger(SDL_FINGERMOTION, 8, 1, 1);
  finger(SDL_FINGERUP, 8, 1, 1);
  EXPECT_THAT(heard, ElementsAre("began 240,80", "ended 240,160"));
}

TEST_F(InputTest, LosingFocusCancelsTheTouchAndMinimisingSuspends) {
  mouse(SDL_MOUSEBUTTONDOWN, 600, 320);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  mouse(SDL_MOUSEBUTTONUP, 600, 320);
  window(SDL_WINDOWEVENT_HIDDEN);
  window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(input.isSuspended());
  window(SDL_WINDOWEVENT_RESTORED);
  input.handle({.type = SDL_QUIT});
  EXPECT_TRUE(input.hasExited());
  EXPECT_THAT(heard,
              ElementsAre("began 240,160", "cancelled 240,160", "suspend", "resume", "exit"));
}

// After the cancelled drag, neither the button still held nor a click elsewhere may begin a touch.
// The missing press is then made up in two ways: by the release itself, or by checkMouse at the
// last place the mouse moved to, 600,320.
TEST_F(InputTest, APressThatSdlDropsAfterACancelledDragIsMadeGood) {
  const auto interruptDrag = [this] {
    mouse(SDL_MOUSEBUTTONDOWN, 120, 0);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    input.checkMouse(true, true);
    input.checkMouse(false, false);
    input.checkMouse(true, false);  // a click on another window
    mouse(SDL_MOUSEMOTION, 600, 320);
    heard.clear();
  };
  interruptDrag();
  mouse(SDL_MOUSEBUTTONUP, 600, 320);
  EXPECT_THAT(heard, ElementsAre("began 240,160", "ended 240,160"));

  interruptDrag();
  input.checkMouse(true, true);
  mouse(SDL_MOUSEBUTTONUP, 120, 0);
  EXPECT_THAT(heard, ElementsAre("began 240,160", "ended 0,0"));
}

TEST_F(InputTest, TheBackKeyLeavesTheGameUnlessTheGameTakesIt) {
  engine.keyListener = [](const engine::KeyEvent&) { return true; };
  releaseBackKey();
  EXPECT_FALSE(input.hasExited());
  engine.keyListener = nullptr;
  releaseBackKey();
  EXPECT_TRUE(input.hasExited());
}

// The 3 ms must not add up: were each frame timed from the late waking, a minute would give about
// 1650 frames, not 1800. A stall of 10 s is worth 300 frames, of which 3 are given and the rest
// dropped, so asking again at the same time gives none.
TEST(FramePacer, GivesThirtyFramesASecondAndOnlyAFewAfterAStall) {
  FramePacer::Time now{};
  FramePacer pacer(now);
  engine::Frames frames{};
  while (now < FramePacer::Time(60s)) {
    now = pacer.nextFrame() + 3ms;  // sleep always overshoots
    frames += pacer.takeDueFrames(now);
  }
  EXPECT_EQ(frames, 60s);
  EXPECT_EQ(pacer.takeDueFrames(now + 10s), engine::Frames(3));
  EXPECT_EQ(pacer.takeDueFrames(now + 10s), engine::Frames(0));
}

}  // namespace
}  // namespace platform
