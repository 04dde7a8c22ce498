/*
 * Turns the end of a touch into a page slide or a snap back, and lets the group follow the finger
 * until then. `swipeEnabled` is the lock between the two: `releaseSwipe` clears it before starting
 * a transition, so `followDrag` leaves the group alone until the transition's callback allows
 * swipes again. The callbacks hold the swipe by reference, so it must outlive them.
 */
#include "scenes/common/page_swipe.h"

#include <algorithm>

namespace common {
namespace {

using namespace std::chrono_literals;

constexpr float swipeDistance = 100;
constexpr float firstPageBound = 180;  // in a stage, a touch left of this may be an aim
constexpr auto slideTime = 700ms;
constexpr auto restAfterSlide = 200ms;
constexpr auto snapTime = 100ms;

bool mayMovePage(const PageSwipe& swipe, const engine::Touch& touch) {
  return swipe.swipeEnabled &&
         (swipe.viewSide == ViewSide::right || touch.start.x > firstPageBound);
}

// The side changes when the slide ends, and swipes are allowed 200 ms later, so a turn locks them
// for 900 ms in all.
void slideTo(PageSwipe& swipe, ViewSide side) {
  swipe.pageSlide = swipe.scene.transitions.to(
      swipe.group, {.x = restX(side), .time = slideTime}, [&swipe, side] {
        swipe.viewSide = side;
        swipe.scene.timers.after(restAfterSlide, [&swipe] { swipe.swipeEnabled = true; });
      });
}

void snapBack(PageSwipe& swipe) {
  swipe.pageSlide =
      swipe.scene.transitions.to(swipe.group, {.x = restX(swipe.viewSide), .time = snapTime},
                                 [&swipe] { swipe.swipeEnabled = true; });
}

}  // namespace

// On the left page, a touch from x 400 to 280 goes 120 toward the other page and turns it; one
// that ends at 340 goes 60 and snaps back. A touch that goes the wrong way or nowhere changes
// nothing.
bool releaseSwipe(PageSwipe& swipe, const engine::Touch& touch) {
  const bool onFirstPage = swipe.viewSide == ViewSide::left;
  const float rightward = touch.position.x - touch.start.x;
  const float towardOtherPage = onFirstPage ? -rightward : rightward;
  if (!mayMovePage(swipe, touch) || towardOtherPage <= 0) return false;

  swipe.scene.platform.writeLine(onFirstPage ? "Swiped left!" : "Swiped right!");
  swipe.swipeEnabled = false;
  swipe.pageSlide.cancel();
  if (towardOtherPage < swipeDistance) {
    snapBack(swipe);
    return false;
  }
  slideTo(swipe, onFirstPage ? ViewSide::right : ViewSide::left);
  return true;
}

// Measures from the page's resting place, not from the group's present position, so repeated
// events do not add up.
void followDrag(PageSwipe& swipe, const engine::Touch& touch) {
  if (!mayMovePage(swipe, touch)) return;
  // Held at both ends: a finger in the strips beside the content can travel further than a page.
  swipe.group->position.x = std::clamp(restX(swipe.viewSide) + (touch.position.x - touch.start.x),
                                       restX(ViewSide::right), restX(ViewSide::left));
}

}  // namespace common
