/*
 * Checks who receives a touch: a button, the scene's listeners or an alert. Touches go straight
 * into the engine and the callbacks write to the fixture's log, so its entries and their order
 * tell who was reached. The button's look is read from the name of the picture drawn.
 */
#include "engine/button.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Point onButton{100, 100};
constexpr Point elsewhere{400, 300};

class Buttons : public EngineFixture {
 protected:
  Button add(const std::string& name, Point at = onButton) {
    return addButton(scene->root, {"id", "up", "down", {40, 40}}, at, [=, this](ButtonPhase phase) {
      log.push_back(name + (phase == ButtonPhase::press ? " press" : " release"));
    });
  }
};

TEST_F(Buttons, ShowPressedWhileTheFingerIsOnThemAndReleaseOnlyInside) {
  add("a");
  engine.touch(TouchPhase::began, onButton);
  EXPECT_EQ(screen().at(0).name, "down");
  engine.touch(TouchPhase::moved, elsewhere);
  EXPECT_EQ(screen().at(0).name, "up");
  engine.touch(TouchPhase::ended, elsewhere);

  // This drag starts off the button, so sliding onto it presses nothing. The second press comes
  // from the touch after it, whose cancelling gives no release.
  drag(elsewhere, onButton);
  engine.touch(TouchPhase::began, onButton);
  engine.touch(TouchPhase::cancelled, onButton);
  EXPECT_EQ(screen().at(0).name, "up");
  EXPECT_THAT(log, ElementsAre("a press", "a press"));
}

TEST_F(Buttons, TheTopmostShownOneTakesTheTouchAndTheScreenHearsItAll) {
  add("below");
  add("above");
  add("hidden").object->visible = false;
  std::vector<TouchPhase> heard;
  scene->touches.listen([&](const Touch& touch) { heard.push_back(touch.phase); });
  drag(onButton, onButton);
  EXPECT_THAT(log, ElementsAre("above press", "above release"));
  EXPECT_THAT(heard, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::ended));
}

TEST_F(Buttons, ATouchDoesNotPressAButtonThatItBringsUp) {
  // The button added during began lies under the finger, yet must not get that same touch.
  scene->touches.listen([this](const Touch&) { add("new"); });
  drag(onButton, onButton);
  EXPECT_TRUE(log.empty());
}

TEST_F(Buttons, MayBeRemovedInsideTheirOwnCallback) {
  Button button;
  button = addButton(scene->root, {"id", "up", "down", {40, 40}}, onButton,
                     onRelease([&, name = std::string(100, 'x')] {
                       button.object.remove();
                       log.push_back(name);
                     }));
  drag(onButton, onButton);
  drag(onButton, onButton);
  EXPECT_EQ(log.size(), 1U);
}

using Alerts = Buttons;

TEST_F(Alerts, TakeEveryTouchUntilTheyAreAnsweredOrDismissed) {
  add("beneath");
  scene->touches.listen([this](const Touch&) { log.emplace_back("screen"); });
  const std::string_view buttons[] = {"Yes", "No"};
  std::vector<std::optional<int>> answers;
  const auto ask = [&] {
    scene->alert.show({"Title", "Message", buttons}, [&](auto index) { answers.push_back(index); });
  };

  ask();
  drag(onButton, onButton);
  // The last thing drawn belongs to the last button, No. Answers count from one, so it gives 2.
  const Point no = screen().back().centre;
  drag(no, no);
  ask();
  // Escape dismisses the alert in mid-touch, without an index. Lifting the finger afterwards must
  // reach neither the answers nor the scene.
  engine.touch(TouchPhase::began, no);
  EXPECT_TRUE(engine.key({Key::escape, KeyPhase::down}));
  engine.touch(TouchPhase::ended, no);

  EXPECT_THAT(answers, ElementsAre(2, std::nullopt));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(screen().size(), 1U);
}

}  // namespace
}  // namespace engine
