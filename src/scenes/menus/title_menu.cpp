/*
 * Shows the title picture with two buttons: Play leads to the area select menu, and the other
 * opens a web page, on Android only. newScene keeps a TitleMenu for the button callbacks, writes
 * the content size to the console, and sends the Play button up from below the screen in two
 * moves, one after the other.
 */
#include "scenes/menus/title_menu.h"

#include "engine/button.h"
#include "shell/config.h"
#include "shell/numbers.h"
#include "shell/scene_names.h"

namespace titlemenu {
namespace {

using namespace std::chrono_literals;

constexpr float WIDTH = shell::config.contentSize.width;
constexpr float HEIGHT = shell::config.contentSize.height;

constexpr engine::ArtEntry background{"bg_title.jpg", {560, 320}};

constexpr engine::ButtonLook playLook{"PlayButton", "btn_play.png", "btn_play_o.png", {146, 116}};
constexpr engine::Point playStart{365, 440};  // below the screen
constexpr engine::Tween playRise{.y = 320, .time = 500ms, .easing = engine::Easing::inOutExpo};
constexpr engine::Tween playSettle{.x = 378, .y = 325, .time = 100ms};

constexpr engine::ButtonLook webLook{"TOVRINButton", "pc_tovrin.png", "pc_tovrin_o.png", {110, 70}};
constexpr engine::Point webPosition{70, 280};
constexpr float webViewOverhang = 30;
// Begins 30 points left of the content and is 60 wider than it, so it reaches 30 past either side
// at full height.
constexpr engine::Rect webViewFrame{{-webViewOverhang, 0}, {WIDTH + 2 * webViewOverhang, HEIGHT}};

struct TitleMenu {
  shell::App& app;
  engine::Scene& scene;
  engine::Sound tapSound;
  bool isAndroid;
};

void play(const TitleMenu& menu) {
  menu.tapSound.play();
  menu.app.switchScene(shell::scene_names::areaSelectMenu);
}

void openWebPage(const TitleMenu& menu) {
  engine::Platform& platform = menu.scene.platform;
  menu.tapSound.play();
  // Closes the view that an earlier press may have opened before another is asked for.
  platform.closeWebView();
  platform.writeLine(menu.isAndroid ? "titlemenu:Android" : "titlemenu:Etc");
  if (menu.isAndroid) platform.openWebView(webViewFrame, MAKER_WEB_PAGE);
}

void bringIn(engine::Scene& scene, const engine::DisplayObject& playButton) {
  // From here on the button's position means the middle of its bottom edge: at y 440 the top of
  // the 116 high picture is at 324, and playRise brings the bottom edge to 320.
  playButton->reference = engine::reference::bottomCentre;
  scene.transitions.to(playButton, playRise,
                       [&scene, playButton] { scene.transitions.to(playButton, playSettle); });
}

}  // namespace

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene) {
  const TitleMenu& menu = scene.keep(TitleMenu{.app = app,
                                               .scene = scene,
                                               .tapSound = scene.loadSound("tapsound.mp3"),
                                               .isAndroid = scene.platform.name() == "Android"});
  scene.platform.writeLine("ScreenW: " + shell::formatDecimal(WIDTH));
  scene.platform.writeLine("ScreenH: " + shell::formatDecimal(HEIGHT));

  const engine::DisplayObject group = scene.root.addGroup();
  group.addImage(background, shell::contentCentre);
  const engine::Button playButton =
      addButton(group, playLook, playStart, engine::onRelease([&menu] { play(menu); }));
  addButton(group, webLook, webPosition, engine::onRelease([&menu] { openWebPage(menu); }));
  bringIn(scene, playButton.object);
  return group;
}

}  // namespace titlemenu
