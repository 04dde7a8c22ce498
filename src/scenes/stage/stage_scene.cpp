/*
 * Builds a stage from its definition and wires it to the engine. newScene loads the sounds and
 * hands the Stage to the scene to keep; startStage then fills it in, connects collisions, touches,
 * frames and system events, and sets a timer for the first shot. The callbacks all hold a
 * reference to that one Stage, so it must stay at its address for as long as the scene can call
 * back.
 */
#include "scenes/stage/stage_scene.h"

#include "scenes/stage/aim.h"
#include "scenes/stage/backdrop.h"
#include "scenes/stage/bests.h"
#include "scenes/stage/camera.h"
#include "scenes/stage/cannon.h"
#include "scenes/stage/hud.h"
#include "scenes/stage/level.h"
#include "scenes/stage/pause.h"
#include "scenes/stage/result_panel.h"
#include "scenes/stage/ships.h"
#include "scenes/stage/shot.h"
#include "scenes/stage/touch.h"

namespace stage {
namespace {

constexpr Point gravity{0, 11};
constexpr auto firstLookAtTarget = 2000ms;

Sounds loadSounds(engine::Scene& scene, const StageDefinition& definition) {
  return {
      .tapSound = scene.loadSound(definition.tapSoundFile),
      .blastOff = scene.loadSound("blastoff.mp3"),
      .ballPoof = scene.loadSound("ghostpoof.mp3"),
      .piecePoof = scene.loadSound("monsterpoof.mp3"),
      .impact = scene.loadSound("impact.mp3"),
      .whoosh = scene.loadSound("wee.mp3"),
      .newRound = scene.loadSound("newround.mp3"),
      .youWin = scene.loadSound("youwin.mp3"),
      .youLose = scene.loadSound("youlose.mp3"),
  };
}

void onStageFrame(Stage& stage) {
  // While gameRunning is false none of the four steps below runs, so the check for a miss waits
  // too.
  if (!stage.gameRunning) return;
  followBall(stage);
  steadyBall(stage);
  driftClouds(stage);
  watchForMiss(stage);
}

void startStage(Stage& stage) {
  engine::Scene& scene = stage.scene;
  scene.physics.start(gravity);
  buildBackdrop(stage);
  buildShips(stage);
  buildAimOrb(stage);
  buildCannon(stage);
  buildLevel(stage);
  buildHud(stage);
  buildPauseButtons(stage);
  preloadResultPanel(stage);
  readBests(stage);

  // The listeners come after the build steps, so none of them meets a half-built stage.
  stage.cannonBall.body.onCollision(
      [&stage](const engine::Body& other) { onBallCollision(stage, other); });
  scene.touches.listen([&stage](const engine::Touch& touch) { onStageTouch(stage, touch); });
  scene.frameListener = [&stage] { onStageFrame(stage); };
  scene.systemListener = [&stage](engine::SystemEvent event) { onStageSystemEvent(stage, event); };
  // Touches are already heard during these two seconds, so their handling must cope with a shot
  // that is not prepared yet.
  scene.timers.after(firstLookAtTarget, [&stage] { prepareShot(stage); });
}

}  // namespace

DisplayObject newScene(shell::App& app, engine::Scene& scene, const StageDefinition& definition) {
  // The callbacks must refer to the object that the scene keeps, not to the temporary passed in,
  // so keep comes before startStage.
  Stage& stage = scene.keep(Stage{app, scene, definition, loadSounds(scene, definition)});
  startStage(stage);
  return stage.worldGroup;
}

}  // namespace stage
