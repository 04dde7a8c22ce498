/*
 * Stops and restarts the game around a dark shade, and offers the way out to the menu while it is
 * stopped. The flag gameRunning tells the two states apart: the pause button switches between
 * them, while a suspend only ever pauses. shadeRect holds the one shade on show, from pause until
 * resume removes it. Quitting goes through a question first, and the game stays paused behind it.
 */
#include "scenes/stage/pause.h"

#include "shell/config.h"
#include "shell/safe_operations.h"

namespace stage {
namespace {

constexpr engine::Size buttonSize{44, 44};
constexpr engine::ButtonLook pauseLook{"PauseButton", "btn_pause.png", "btn_pause_o.png",
                                       buttonSize};
constexpr Point pausePosition{442, 288};
constexpr engine::ButtonLook pauseMenuLook{"PauseMenuButton", "btn_pausemenu.png",
                                           "btn_pausemenu_o.png", buttonSize};
constexpr Point pauseMenuPosition{38, 288};

constexpr engine::Rect buttonShade{{-40, 0}, {560, 320}};
constexpr engine::Rect suspendShade = shell::contentArea;
constexpr float shadeAlpha = 0.5F;

constexpr std::string_view quitAnswers[] = {"Yes", "Cancel"};
constexpr engine::Question quitAlert{"Are You Sure?", "Your current game will end.", quitAnswers};
constexpr int yesIndex = 1;  // the alert counts its answers from 1

// Sets both properties together, because the handlers test isActive and onSuspend tests visible.
void offer(engine::Button& button, bool offered) {
  button.object->visible = offered;
  button.isActive = offered;
}

// Callers make sure that the game is running. A second pause in a row would overwrite shadeRect,
// and resume could then remove only the newer shade.
void pause(Stage& stage, engine::Rect shade) {
  stage.gameRunning = false;
  stage.scene.physics.pause();
  stage.shadeRect = stage.hudGroup.addRectangle(shade, engine::black);
  stage.shadeRect->alpha = shadeAlpha;
  offer(stage.pauseMenuButton, true);
  // The shade was added to the group after the buttons and would cover them, so both are raised
  // above it.
  stage.pauseMenuButton.object.toFront();
  stage.pauseButton.object.toFront();
}

void resume(Stage& stage) {
  shell::safeRemoveObject(stage.shadeRect);
  offer(stage.pauseMenuButton, false);
  stage.gameRunning = true;
  stage.scene.physics.resume();
}

void onPauseButton(Stage& stage) {
  if (!stage.pauseButton.isActive) return;
  stage.sounds.tapSound.play();
  if (stage.gameRunning) {
    pause(stage, buttonShade);
  } else {
    resume(stage);
  }
}

void onPauseMenuButton(const Stage& stage) {
  if (!stage.pauseMenuButton.isActive) return;
  stage.sounds.tapSound.play();
  stage.scene.alert.show(quitAlert, [&stage](std::optional<int> index) {
    // Answer 2 is Cancel. An empty index is unequal to 1 too, so a question closed without an
    // answer also changes nothing.
    if (index != yesIndex) return;
    stage.app.noteStageAndSwitchScene(stage.definition.stageId, stage.definition.returnScene());
  });
}

void onSuspend(Stage& stage) {
  // A hidden pause button means that pausing is not on offer now, and a game that is already
  // paused has its shade.
  if (!stage.gameRunning || !stage.pauseButton.object->visible) return;
  if (stage.definition.consoleLines.suspend) writeLine(stage, "onSystem_shade");
  pause(stage, suspendShade);
}

}  // namespace

void buildPauseButtons(Stage& stage) {
  stage.pauseButton = addButton(stage.hudGroup, pauseLook, pausePosition,
                                engine::onRelease([&stage] { onPauseButton(stage); }));
  stage.pauseMenuButton = addButton(stage.hudGroup, pauseMenuLook, pauseMenuPosition,
                                    engine::onRelease([&stage] { onPauseMenuButton(stage); }));
  // Both start out of use. The pause button is first offered when a ball has been loaded.
  offer(stage.pauseButton, false);
  offer(stage.pauseMenuButton, false);
}

void offerPause(Stage& stage, bool offered) { offer(stage.pauseButton, offered); }

void onStageSystemEvent(Stage& stage, engine::SystemEvent event) {
  engine::Platform& platform = stage.scene.platform;
  if (event == engine::SystemEvent::suspend) onSuspend(stage);
  if (event == engine::SystemEvent::exit && platform.isDevice()) platform.endProcess();
}

}  // namespace stage
