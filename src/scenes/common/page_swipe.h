// How a finger moves a group that is two screens wide from one of its pages to the other.
#pragma once

#include "engine/scene.h"
#include "shell/config.h"

namespace common {

enum class ViewSide { left, right };

// Where the group rests while it shows that page.
constexpr float restX(ViewSide side) {
  return side == ViewSide::left ? 0 : -shell::config.contentSize.width;
}

// Part of a scene's state.
struct PageSwipe {
  engine::Scene& scene;
  engine::DisplayObject group;
  ViewSide viewSide = ViewSide::left;  // only the end of a slide changes it
  bool swipeEnabled = true;
  engine::Transition pageSlide{};
};

// For a touch that has ended: slides to the other page, snaps back, or does nothing. Returns
// whether the page turns.
bool releaseSwipe(PageSwipe& swipe, const engine::Touch& touch);

// For every touch event, after `releaseSwipe`: the group follows the finger toward the other page.
void followDrag(PageSwipe& swipe, const engine::Touch& touch);

}  // namespace common
