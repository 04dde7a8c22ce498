/*
 * Drives the game on a fake platform: waiting runs whole frames, and touches go straight to the
 * engine. The last place of the finger is kept, so lifting or cancelling happens where it was last
 * put. What is seen comes from a fresh drawing for each question, without advancing a frame, while
 * sounds and files are read from the platform's records.
 */
#include "support/player.h"

#include <algorithm>

namespace support {
namespace {

using engine::TouchPhase;

constexpr float sameSpot = 0.01F;
// Where the target ship is drawn when the camera is at 0. Drawn at 295 instead, it gives a camera
// of 295 - 775 = -480.
constexpr float targetShipWorldX = 775;

}  // namespace

Player::Player(Files documents, const shell::SceneTable& scenes)
    : platform_(std::make_unique<FakePlatform>()) {
  // Filled in before the game is built, so that it finds them from its start.
  platform_->documents = std::move(documents);
  app_ = std::make_unique<shell::App>(*platform_, scenes);
}

void Player::wait(engine::Duration time) const {
  for (engine::Frames waited{}; waited < time; ++waited) engine().advanceFrame();
}

bool Player::waitUntil(const std::function<bool()>& condition, engine::Duration limit) const {
  // The condition is tested before the limit, so one that already holds costs no frame, and one
  // that comes true on the last frame still counts.
  for (engine::Frames waited{}; !condition(); ++waited) {
    if (waited >= limit) return false;
    engine().advanceFrame();
  }
  return true;
}

bool Player::waitFor(std::string_view name) const {
  return waitUntil([&] { return sees(name); });
}

void Player::press(Point at) { engine().touch(TouchPhase::began, finger_ = at); }
void Player::moveTo(Point at) { engine().touch(TouchPhase::moved, finger_ = at); }
void Player::lift() { engine().touch(TouchPhase::ended, finger_); }
void Player::cancelTouch() { engine().touch(TouchPhase::cancelled, finger_); }

void Player::tap(Point at) {
  press(at);
  lift();
}

void Player::drag(Point from, Point to) {
  press(from);
  moveTo(to);
  lift();
}

bool Player::tapOn(std::string_view name) {
  const auto target = find(name);
  if (target) tap(target->centre);
  return target.has_value();
}

void Player::fire(Point release) {
  // Does nothing if no ball is drawn, so a test that fires too early gets no shot and no error.
  if (const auto ball = find("pic_cannonball.png")) drag(ball->centre, release);
}

const std::vector<Drawn>& Player::screen() const {
  // The list returned is the platform's own and is refilled by the next look, so copy it to
  // compare two moments.
  platform_->drawn.clear();
  engine().draw();
  return platform_->drawn;
}

std::vector<Drawn> Player::findAll(std::string_view name) const {
  std::vector<Drawn> found;
  std::ranges::copy_if(screen(), std::back_inserter(found),
                       [name](const Drawn& drawn) { return drawn.name == name; });
  return found;
}

std::optional<Drawn> Player::find(std::string_view name) const {
  const std::vector<Drawn> found = findAll(name);
  if (found.empty()) return std::nullopt;
  // The first one drawn, which is the lowest if several overlap.
  return found.front();
}

// One match among all the copies is enough, whichever was drawn first.
bool Player::sees(std::string_view name, Point at) const {
  return std::ranges::any_of(
      findAll(name), [at](const Drawn& drawn) { return length(drawn.centre - at) < sameSpot; });
}

int Player::litShotIcons() const {
  return static_cast<int>(std::ranges::count(findAll("pic_life.png"), 1.0F, &Drawn::alpha));
}

float Player::cameraX() const {
  // Without a target ship on the screen the answer is 0, the same as at the cannon.
  for (const Drawn& drawn : screen()) {
    if (drawn.name.starts_with("bg_ship2")) return drawn.centre.x - targetShipWorldX;
  }
  return 0;
}

int Player::heard(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(platform_->played, sound));
}

std::string Player::file(const std::string& name) const {
  // Looked up with find because [] would create the missing file.
  const auto found = platform_->documents.find(name);
  return found == platform_->documents.end() ? "(none)" : found->second;
}

}  // namespace support
