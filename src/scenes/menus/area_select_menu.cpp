/*
 * Builds a menu of six area buttons over a sea background and lets the player swipe them sideways.
 * newScene keeps one AreaMenu in the scene, and the button, close and touch callbacks all refer to
 * it. Whether an area is open is worked out once, while its button is being made, and that answer
 * settles both its pictures and what a press does. An open button leads through enterArea to the
 * area's stage menu, and the close button leads back to the title menu.
 */
#include "scenes/menus/area_select_menu.h"

#include "scenes/common/page_swipe.h"
#include "scenes/menus/menu_furniture.h"
#include "shell/scene_names.h"

namespace areaselectmenu {
namespace {

constexpr engine::ArtEntry background{"bg_levelselectmenu1.png", {560, 320}};
constexpr engine::ArtEntry caption{"lbl_levelselection.png", {300, 62}};
constexpr engine::Point captionPosition{150, 40};
constexpr engine::ArtEntry banner{"pic_tovrin_ad.jpg", {320, 48}};
constexpr engine::Point bannerPosition{345, 295};

constexpr engine::Size buttonSize{114, 114};
constexpr engine::Point firstButtonPosition{90, 140};
constexpr engine::Point buttonPitch{150, 0};

struct AreaButton {
  int area;
  std::string_view id;
  std::string_view defaultImage;
  std::string_view pressedImage;
  std::string_view lockedImage;
  std::string_view consoleLabel{};  // if set, goes before a 1 for open or a 0 for locked
};

// Area 1 needs no locked picture because isOpen always lets it in. Areas 5 and 6 name only a
// locked one, so they would be drawn from empty file names if isOpen ever said yes to them.
constexpr AreaButton areaButtons[] = {
    {1, "Level1Button", "btn_level1.png", "btn_level1_o.png", {}},
    {2, "Level2Button", "btn_level2.png", "btn_level2_o.png", "btn_map_key2.png"},
    {3, "Level3Button", "btn_level3.png", "btn_level3_o.png", "btn_map_key3.png", "clearFlg2:"},
    {4, "Level4Button", "btn_level4.png", "btn_level4_o.png", "btn_map_key4.png", "clearFlg3:"},
    {5, "Level5Button", {}, {}, "btn_level99.png"},
    {6, "Level6Button", {}, {}, "btn_level99.png"},
};

struct AreaMenu {
  shell::App& app;
  engine::Scene& scene;
  engine::Sound tapSound;
  engine::DisplayObject group = scene.root.addGroup();
  // Apart from the other group so that a swipe moves the buttons and leaves the sea, the caption
  // and the close button in place. It must be declared before pageSwipe, which is initialised from
  // it.
  engine::DisplayObject areaButtonGroup = scene.root.addGroup();
  common::PageSwipe pageSwipe{scene, areaButtonGroup};
  menus::WaveSlots waveTween{};
};

// An area opens once the last stage of the area before it counts as cleared: area 3 asks for the
// best rating of area 2's final stage. Area 1 has nothing before it, and numbers above
// shell::areaCount are turned away before a file is read.
bool isOpen(const AreaMenu& menu, int area) {
  if (area == 1) return true;
  if (area > shell::areaCount) return false;
  const std::string loadedAnchorCnt =
      menu.app.progress.readDataFile(shell::bestRatingFile({area - 1, shell::stagesPerArea}));
  return shell::isCleared(loadedAnchorCnt);
}

void enterArea(const AreaMenu& menu, int area) {
  menu.tapSound.play();
  // The two lines frame the scene's `clean`, which the change of scene runs.
  menu.scene.platform.writeLine("clean_mae");
  menu.app.switchScene(shell::scene_names::stageMenu(area));
  menu.scene.platform.writeLine("clean_go");
}

void close(const AreaMenu& menu) {
  menu.tapSound.play();
  menu.app.switchScene(shell::scene_names::titleMenu);
}

void addAreaButton(const AreaMenu& menu, const AreaButton& row) {
  const bool open = isOpen(menu, row.area);
  if (!row.consoleLabel.empty()) {
    menu.scene.platform.writeLine(std::string(row.consoleLabel) + (open ? "1" : "0"));
  }
  // A locked button gets the same picture for both states, so pressing it shows no change.
  const engine::ButtonLook look{row.id, open ? row.defaultImage : row.lockedImage,
                                open ? row.pressedImage : row.lockedImage, buttonSize};
  // Area 1 stands at x 90 and area 4 at 90 + 3 * 150 = 540, all in one row at y 140.
  const engine::Point position =
      firstButtonPosition + buttonPitch * static_cast<float>(row.area - 1);
  const engine::Button button = addButton(menu.areaButtonGroup, look, position,
                                          engine::onRelease([&menu, open, area = row.area] {
                                            if (open) enterArea(menu, area);
                                          }));
  menus::showShortly(menu.scene, button.object);
}

void onAreaMenuTouch(AreaMenu& menu, const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::ended && releaseSwipe(menu.pageSwipe, touch)) {
    // The button under the finger has travelled with it, and would take the swipe for a press.
    menu.scene.touches.releaseFocus();
  }
  // Runs for every touch, the ended one included, and only after releaseSwipe has had its look at
  // that one.
  followDrag(menu.pageSwipe, touch);
}

bool onAreaMenuKey(const engine::KeyEvent& event) { return event.key == engine::Key::back; }

}  // namespace

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene) {
  // The callbacks made below outlive this function, so they must refer to the AreaMenu that the
  // scene keeps and not to a local one.
  AreaMenu& menu = scene.keep(AreaMenu{app, scene, scene.loadSound("tapsound.mp3")});

  menus::addSea(scene, menu.group, background, menu.waveTween);
  menus::showShortly(scene, menu.group.addImage(caption, captionPosition));
  for (const AreaButton& row : areaButtons) addAreaButton(menu, row);
  menus::addCloseButton(scene, menu.group, [&menu] { close(menu); });
  menu.group.addImage(banner, bannerPosition);

  app.engine.keyListener = onAreaMenuKey;  // from now on the back key does nothing, in any scene
  scene.touches.listen([&menu](const engine::Touch& touch) { onAreaMenuTouch(menu, touch); });
  return menu.group;
}

}  // namespace areaselectmenu
