/*
 * Builds the table that maps each scene's name to the function that creates it. The logo, title
 * and area menus have a function of their own. Loaders, stage menus and stages come from lists of
 * data, where `variant` ties each row to the function its kind shares, so a new row in one of
 * those lists gets its scene without a change here.
 */
#include "scene_table.h"

#include "scenes/loading/loading.h"
#include "scenes/loading/logo.h"
#include "scenes/menus/area_select_menu.h"
#include "scenes/menus/stage_menu.h"
#include "scenes/menus/title_menu.h"
#include "scenes/stage/stage_scene.h"
#include "shell/scene_names.h"
#include "stages/area1/area.h"
#include "stages/area2/area.h"
#include "stages/area3/area.h"
#include "stages/area4/area.h"

namespace {

// One of several scenes that share their code and differ by a row of data.
template <typename NewScene, typename Row>
shell::SceneModule variant(NewScene newScene, const Row& row) {
  // The row is captured by value. The rows from `allStages` live in a temporary vector that is
  // gone before the table is used, so a reference would dangle.
  return
      [newScene, row](shell::App& app, engine::Scene& scene) { return newScene(app, scene, row); };
}

}  // namespace

// Copies the definitions area by area, keeping the order within each, so the order of the list of
// areas here matters.
std::vector<stage::StageDefinition> allStages() {
  std::vector<stage::StageDefinition> all;
  for (const stage::AreaStages* area : {&stages::area1::definitions, &stages::area2::definitions,
                                        &stages::area3::definitions, &stages::area4::definitions}) {
    for (const stage::StageDefinition& definition : *area) all.push_back(definition);
  }
  return all;
}

shell::SceneTable sceneTable() {
  namespace names = shell::scene_names;
  shell::SceneTable table{
      {names::logo, loadtologo::newScene},
      {names::titleMenu, titlemenu::newScene},
      {names::areaSelectMenu, areaselectmenu::newScene},
  };
  for (const loadstage::Loader& loader : loadstage::loaders) {
    table[loader.sceneName] = variant(loadstage::newScene, loader);
  }
  for (const stagemenu::MenuDefinition& menu : stagemenu::definitions) {
    table[names::stageMenu(menu.area)] = variant(stagemenu::newScene, menu);
  }
  for (const stage::StageDefinition& definition : allStages()) {
    table[names::stage(definition.stageId)] = variant(stage::newScene, definition);
  }
  return table;
}
