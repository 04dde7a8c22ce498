/*
 * Builds the stage menu of one area from its MenuDefinition: a button for each stage, five to a
 * row, with the stage's anchors below it. newScene first reads all the stored ratings into
 * resultTexts, and from then on isOpen and addAnchors work from those texts without going back to
 * the files. A press on an open stage notes that stage with the app and switches to the menuLoader
 * scene, while closing returns to the area select menu.
 */
#include "scenes/menus/stage_menu.h"

#include <map>

#include "scenes/common/anchors.h"
#include "scenes/menus/menu_furniture.h"
#include "shell/progress_files.h"
#include "shell/scene_names.h"

namespace stagemenu {
namespace {

constexpr engine::Size backgroundSize{540, 320};

constexpr engine::Size buttonSize{50, 50};
constexpr const char* lockedImage = "btn_map_key.png";
constexpr int buttonsPerRow = 5;
constexpr engine::Point firstButtonPosition{50, 60};
constexpr engine::Point columnPitch{90, 0};
constexpr engine::Point rowPitch{0, 100};

constexpr engine::Size anchorSize{20, 30};
constexpr engine::Point firstAnchorOffset{-22, 45};
constexpr float anchorPitch = 23;

struct StageMenu {
  shell::App& app;
  engine::Scene& scene;
  MenuDefinition definition;
  // Initialised from scene and definition, so it must stay declared after them.
  engine::Sound tapSound = scene.loadSound(definition.tapSoundFile);
  engine::DisplayObject group = scene.root.addGroup();
  menus::WaveSlots waveTween{};
  std::map<int, std::string> resultTexts{};  // by stage number
};

// Only menus whose definition asks for console lines write them; in the table of definitions that
// is area 1 alone.
void writeLine(const StageMenu& menu, const std::string& line) {
  if (menu.definition.writesConsoleLines) menu.scene.platform.writeLine(line);
}

void readResults(StageMenu& menu) {
  for (int number = 1; number <= shell::stagesPerArea; ++number) {
    const std::string& text = menu.resultTexts[number] =
        menu.app.progress.readDataFile(shell::bestRatingFile({menu.definition.area, number}));
    if (number > 1) writeLine(menu, "cannonball_" + std::to_string(number) + ":" + text);
  }
}

// A stage is open if the one before it is cleared or if it is cleared itself, so a stage already
// won stays open even when the earlier result is missing. Stage 1 is settled first because there
// is no entry 0, and at would throw for it.
bool isOpen(const StageMenu& menu, int number) {
  return number == 1 || shell::isCleared(menu.resultTexts.at(number - 1)) ||
         shell::isCleared(menu.resultTexts.at(number));
}

std::string openFlag(const StageMenu& menu, int number) { return isOpen(menu, number) ? "1" : "0"; }

// Stages count from 1, rows and columns from 0. Stage 7 gives row 6 / 5 = 1 and column 6 % 5 = 1,
// which puts it at (50 + 90, 60 + 100) = (140, 160).
engine::Point buttonPosition(int number) {
  const int row = (number - 1) / buttonsPerRow;
  const int column = (number - 1) % buttonsPerRow;
  return firstButtonPosition + rowPitch * static_cast<float>(row) +
         columnPitch * static_cast<float>(column);
}

// Called for each phase of a press, not just the release, so the console line is written every
// time, for locked stages too. Only the release on an open stage goes on to play the sound and
// change the scene.
void onStageButton(const StageMenu& menu, int number, engine::ButtonPhase phase) {
  const shell::StageId stageId{menu.definition.area, number};
  writeLine(menu, "stage:" + twoDigitNumber(stageId) + ",clearFlg:" + openFlag(menu, number));
  if (phase != engine::ButtonPhase::release || !isOpen(menu, number)) return;
  menu.tapSound.play();
  menu.app.noteStageAndSwitchScene(stageId, shell::scene_names::menuLoader);
}

void addStageButton(const StageMenu& menu, int number) {
  if (number > 1) {
    writeLine(menu, "clearFlg" + std::to_string(number) + ":" + openFlag(menu, number));
  }
  const bool open = isOpen(menu, number);
  const std::string stem = "btn_stagemenu" + std::to_string(number);
  const std::string defaultImage = open ? stem + ".png" : lockedImage;
  const std::string pressedImage = open ? stem + "_o.png" : lockedImage;
  const engine::Button button = addButton(
      menu.group, {"Stage1Button", defaultImage, pressedImage, buttonSize}, buttonPosition(number),
      [&menu, number](engine::ButtonPhase phase) { onStageButton(menu, number, phase); });
  menus::showShortly(menu.scene, button.object);
}

// A result that holds no number counts as rating 0. For stage 7 at (140, 160) the first anchor
// stands at (118, 205), and each further one 23 to the right.
void addAnchors(const StageMenu& menu, int number) {
  const int rating = shell::storedNumber(menu.resultTexts.at(number)).value_or(0);
  engine::Point position = buttonPosition(number) + firstAnchorOffset;
  for (const std::string_view image : common::anchorImagesForRating(rating)) {
    menus::showShortly(menu.scene, menu.group.addImage({image, anchorSize}, position));
    position.x += anchorPitch;
  }
}

void close(const StageMenu& menu) {
  menu.tapSound.play();
  menu.app.switchScene(shell::scene_names::areaSelectMenu);
}

}  // namespace

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene,
                               const MenuDefinition& definition) {
  StageMenu& menu = scene.keep(StageMenu{app, scene, definition});

  menus::addSea(scene, menu.group, {definition.background, backgroundSize}, menu.waveTween);
  // Has to come before the loop, because isOpen and addAnchors look the texts up with at, which
  // throws for a stage that has not been read.
  readResults(menu);
  for (int number = 1; number <= shell::stagesPerArea; ++number) {
    addStageButton(menu, number);
    addAnchors(menu, number);
  }
  menus::addCloseButton(scene, menu.group, [&menu] { close(menu); });
  return menu.group;
}

}  // namespace stagemenu
