/*
 * Covers the stage with a shade and fades in a panel with the outcome, the anchors earned and the
 * buttons that leave the stage. showResultPanel expects the final score and the rating to be
 * settled, since it only displays them. The score text of the heads-up display is reused after a
 * win and removed after a loss. preloadResultPanel names the pictures for both outcomes, so a
 * picture added to the panel belongs there too.
 */
#include "scenes/stage/result_panel.h"

#include "scenes/common/anchors.h"
#include "scenes/stage/hud.h"
#include "shell/config.h"
#include "shell/numbers.h"
#include "shell/safe_operations.h"

namespace stage {
namespace {

using engine::ButtonLook;

constexpr engine::Rect resultShade = rectAround(shell::contentCentre, {580, 360});
constexpr engine::Tween shadeFade{.alpha = 0.65F, .time = 200ms};
constexpr engine::Tween panelFade{.alpha = 1, .time = 500ms};

struct PanelLook {
  engine::ArtEntry resultImage;
  Point firstButton;
};

// Three buttons at a pitch of 72 stand at x 250, 322 and 394 after a win. The two after a loss
// stand at 266 and 338.
constexpr PanelLook winPanel{{"bg_win.png", {440, 154}}, {250, 186}};
constexpr PanelLook losePanel{{"bg_lose.png", {300, 154}}, {266, 186}};
constexpr Point panelCentre{240, 165};

constexpr engine::Size anchorSize{42, 55};
constexpr Point firstAnchor{80, 186};
constexpr float anchorPitch = 50;

constexpr engine::Size buttonSize{60, 60};
constexpr float buttonPitch = 72;
constexpr ButtonLook menuLook{"MenuButton", "btn_menu.png", "btn_menu_o.png", buttonSize};
constexpr ButtonLook restartLook{"RestartButton", "btn_restart.png", "btn_restart_o.png",
                                 buttonSize};
constexpr ButtonLook nextLook{"NextButton", "btn_nextlevel.png", "btn_nextlevel_o.png", buttonSize};

constexpr Point finalScoreRightEdge{450, 30};
constexpr auto finalScoreDelay = 1000ms;
constexpr engine::TextStyle bestScoreStyle{engine::helveticaBold, 32, {228, 228, 228}};
constexpr Point bestScoreLeftEdge{15, 304};

// The alpha is cleared first so that the tween has the whole way to go, up to the alpha it names.
void fadeIn(const Stage& stage, const DisplayObject& object, const engine::Tween& fade) {
  object->alpha = 0;
  stage.scene.transitions.to(object, fade);
}

void addAnchors(const DisplayObject& resultPanel, int rating) {
  Point position = firstAnchor;
  for (const std::string_view image : common::anchorImagesForRating(rating)) {
    resultPanel.addImage({image, anchorSize}, position);
    position.x += anchorPitch;
  }
}

void addButtons(const Stage& stage, const DisplayObject& resultPanel, Point position, bool won) {
  // Each call places a button at the current position and moves on by one pitch, so the order of
  // the calls is the order from left to right. The handler copies leave, because the function
  // passed in is gone once the call returns.
  const auto add = [&](const ButtonLook& look, const std::function<void()>& leave) {
    addButton(resultPanel, look, position, engine::onRelease([&stage, leave] {
                stage.sounds.tapSound.play();
                leave();
              }));
    position.x += buttonPitch;
  };
  // The lambdas below run long after this function has returned. Their captures stay valid because
  // app and definition are references to objects that the stage holds or refers to; a plain local
  // captured in the same way would dangle.
  shell::App& app = stage.app;
  const StageDefinition& definition = stage.definition;
  add(menuLook, [&] { app.switchScene(definition.returnScene()); });
  add(restartLook,
      [&] { app.noteStageAndSwitchScene(definition.stageId, definition.nextLoader()); });
  if (!won) return;
  add(nextLook,
      [&] { app.noteStageAndSwitchScene(definition.nextStageId(), definition.nextScene()); });
}

// The text keeps its right-hand reference point, so the longer wording grows leftwards from x 450.
// It was added to the group before the shade and the panel and has to be raised above them. It
// appears after 1000 ms, half a second after the panel's fade of 500 ms is over.
void revealFinalScore(const Stage& stage) {
  const DisplayObject& text = stage.scoreText;
  text.setText("Score: " + shell::formatThousands(stage.score));
  text->position = finalScoreRightEdge;
  text->visible = false;
  text.toFront();
  stage.scene.timers.after(finalScoreDelay, [text] { text->visible = true; });
}

}  // namespace

void preloadResultPanel(const Stage& stage) {
  for (const std::string_view file : {winPanel.resultImage.file, losePanel.resultImage.file,
                                      common::earnedAnchor, common::unearnedAnchor}) {
    stage.scene.preloadPicture(file);
  }
  for (const ButtonLook& look : {menuLook, restartLook, nextLook}) {
    stage.scene.preloadPicture(look.defaultImage);
    stage.scene.preloadPicture(look.pressedImage);
  }
}

void showResultPanel(const Stage& stage, Outcome outcome, int rating) {
  const bool won = outcome == Outcome::won;
  const PanelLook& look = won ? winPanel : losePanel;
  // The shade is added before the panel so that it lies beneath it. It is a separate object
  // because it stops at an alpha of 0.65 while the panel becomes opaque.
  fadeIn(stage, stage.hudGroup.addRectangle(resultShade, engine::black), shadeFade);

  const DisplayObject resultPanel = stage.hudGroup.addGroup();
  resultPanel.addImage(look.resultImage, panelCentre);
  if (won) addAnchors(resultPanel, rating);
  addButtons(stage, resultPanel, look.firstButton, won);
  fadeIn(stage, resultPanel, panelFade);

  if (won) {
    revealFinalScore(stage);
  } else {
    // The handle stays in the Stage, so setScore must not be called after a loss.
    shell::safeRemoveObject(stage.scoreText);
  }
  addHudText(stage, "Best Score For This Level: " + shell::formatThousands(stage.bestScore),
             bestScoreStyle, engine::reference::centreLeft, bestScoreLeftEdge);
}

}  // namespace stage
