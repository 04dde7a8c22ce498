/*
 * Puts the masks, the shot icons, the score, the stage label and the tap prompt in a group on the
 * scene root, so that panning the world group leaves them in place. buildHud must run first: it
 * stores the display handles in the Stage, and the other functions change the objects through
 * them. The prompt also has a repeating timer, which startPrompt sets going and stopPrompt ends.
 */
#include "scenes/stage/hud.h"

#include "shell/numbers.h"
#include "shell/safe_operations.h"

namespace stage {
namespace {

// They hide the backgrounds' overhang in a window that is taller than the content area.
constexpr engine::Rect topMask{{0, -160}, {480, 160}};
constexpr engine::Rect bottomMask{{0, 320}, {480, 160}};

constexpr engine::ArtEntry shotIconArt{"pic_life.png", {22, 22}};
constexpr Point firstShotIcon{20, 18};
// The icons are 22 wide, so a gap of 3 stays between them: the five stand at x 20, 45, 70, 95 and
// 120.
constexpr float shotIconPitch = 25;
constexpr float usedShotAlpha = 0.3F;

constexpr float textScale = 0.5F;
constexpr engine::TextStyle scoreStyle{engine::helveticaBold, 52, engine::white};
constexpr Point scoreRightEdge{465, 20};
constexpr engine::TextStyle labelStyle{engine::helveticaBold, 45, engine::white};
constexpr Point labelRightEdge{315, 20};
constexpr engine::TextStyle promptStyle{engine::helvetica, 36, {0, 19, 127}};
constexpr Point promptCentre{260, 40};
constexpr auto promptBlink = 350ms;

}  // namespace

void buildHud(Stage& stage) {
  stage.hudGroup.addRectangle(topMask, engine::black);
  stage.hudGroup.addRectangle(bottomMask, engine::black);

  Point position = firstShotIcon;
  for (DisplayObject& icon : stage.shotIcons) {
    icon = stage.hudGroup.addImage(shotIconArt, position);
    position.x += shotIconPitch;
  }

  using namespace engine::reference;
  stage.scoreText = addHudText(stage, "0", scoreStyle, centreRight, scoreRightEdge);
  stage.stageLabelText =
      addHudText(stage, stage.definition.stageLabel(), labelStyle, centreRight, labelRightEdge);
  stage.tapPrompt = addHudText(stage, "TAP TO CONTINUE", promptStyle, centre, promptCentre);
  stage.tapPrompt->visible = false;
}

DisplayObject addHudText(const Stage& stage, std::string_view text, const engine::TextStyle& style,
                         Point reference, Point position) {
  DisplayObject object = stage.hudGroup.addText(text, style, position);
  object->reference = reference;
  object->scale = textScale;
  return object;
}

void setScore(Stage& stage, int score) {
  stage.score = score;
  stage.scoreText.setText(shell::formatThousands(score));
}

// Icons are used up from the right: with 3 shots left, the count passes 3 at the fourth and fifth
// icons and dims those. No icon is ever brightened again.
void dimUsedShots(const Stage& stage) {
  int shot = 0;
  for (const DisplayObject& icon : stage.shotIcons) {
    if (++shot > stage.shotsLeft) icon->alpha = usedShotAlpha;
  }
}

void startPrompt(Stage& stage) {
  stage.promptTimer = stage.scene.timers.every(
      promptBlink, [prompt = stage.tapPrompt] { prompt->visible = !prompt->visible; });
}

// The cancelled blink may have left the text showing, so it is hidden here as well. The end of a
// round calls this whether or not a prompt is blinking.
void stopPrompt(const Stage& stage) {
  shell::safeCancelTimer(stage.promptTimer);
  stage.tapPrompt->visible = false;
}

}  // namespace stage
