/*
 * Moves display objects towards target values as the clock advances. Starting a transition only
 * queues an entry. Updates walk the queue in starting order, blend due entries from their captured
 * starting look through the easing, and then erase those that are over.
 */
#include "engine/transitions.h"

#include <cmath>

namespace engine {
namespace {

float ease(Easing easing, float progress) {
  // The exponential misses zero, giving 2^-10 / 2, about 0.0005, so the start is returned as it
  // is.
  if (easing == Easing::linear || progress == 0) return progress;
  return progress < 0.5F ? std::exp2(20 * progress - 10) / 2
                         : 1 - std::exp2(10 - 20 * progress) / 2;
}

void blend(Appearance& now, const Appearance& from, const Tween& to, float share) {
  if (to.x) now.position.x = std::lerp(from.position.x, *to.x, share);
  if (to.y) now.position.y = std::lerp(from.position.y, *to.y, share);
  if (to.rotation) now.rotation = std::lerp(from.rotation, *to.rotation, share);
  if (to.scale) now.scale = std::lerp(from.scale, *to.scale, share);
  if (to.alpha) now.alpha = std::lerp(from.alpha, *to.alpha, share);
}

}  // namespace

Transition Transitions::to(const DisplayObject& object, const Tween& tween, Callback onComplete) {
  entries_.push_back(std::make_shared<Entry>(
      Entry{{}, object, tween, clock_.now + tween.delay, std::move(onComplete)}));
  return Transition(entries_.back());
}

void Transitions::update() {
  // By index, because a completion may start more; those wait for the next frame.
  const std::size_t started = entries_.size();
  // Entries sit behind pointers, so the reference survives a completion that makes the vector
  // grow.
  for (std::size_t i = 0; i < started && !clock_.stopped; ++i) update(*entries_[i]);
  std::erase_if(entries_, [](const auto& entry) { return entry->over; });
}

void Transitions::update(Entry& entry) const {
  if (!entry.object.exists()) entry.over = true;
  if (entry.over || clock_.now < entry.start) return;
  if (!entry.from) entry.from = *entry.object;

  const Tween& tween = entry.tween;
  const Duration elapsed = clock_.now - entry.start;
  // A zero time fails this test at once, so the division never meets zero.
  if (elapsed < tween.time) {
    const float progress =
        static_cast<float>(elapsed.count()) / static_cast<float>(tween.time.count());
    blend(*entry.object, *entry.from, tween, ease(tween.easing, progress));
    return;
  }
  // Passes 1 itself, because the exponential would end at about 0.9995.
  blend(*entry.object, *entry.from, tween, 1);
  entry.over = true;
  if (entry.onComplete) entry.onComplete();
}

}  // namespace engine
