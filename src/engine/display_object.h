// The display tree: groups, images, shapes and texts, each drawn above those before it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/platform.h"

namespace engine {

// A picture's file and the size at which it is drawn.
struct ArtEntry {
  std::string_view file;
  Size size;
};

// The point of an object that stands at its position, as a share of its size from its centre.
namespace reference {
inline constexpr Point centre{0, 0};
inline constexpr Point centreLeft{-0.5F, 0};
inline constexpr Point centreRight{0.5F, 0};
inline constexpr Point bottomLeft{-0.5F, 0.5F};
inline constexpr Point bottomCentre{0, 0.5F};
}  // namespace reference

struct Appearance {
  Point position;  // in the parent group
  Point reference = reference::centre;
  float rotation = 0;
  float scale = 1;
  float alpha = 1;
  bool visible = true;
};

// A handle; copies name the same object. It can always be used: once the object is removed, or if
// there never was one, whatever is done through it has no effect on the screen.
class DisplayObject {
 public:
  using TouchListener = std::function<void(const Touch&)>;

  DisplayObject();
  // Declaring these rules out moves, which would leave a handle that cannot be used.
  DisplayObject(const DisplayObject&) = default;
  DisplayObject& operator=(const DisplayObject&) = default;

  static DisplayObject newRoot(Platform& platform);

  Appearance& operator*() const;
  Appearance* operator->() const { return &**this; }

  bool exists() const;
  Size size() const;     // before scaling
  Point centre() const;  // in the parent group

  // Each makes an object on top of what this group holds. A group needs a size only to take touches
  // or to have a reference point; what it holds is placed from its centre.
  DisplayObject addGroup(Point position = {}, Size size = {}) const;
  DisplayObject addImage(const ArtEntry& art, Point position = {}) const;
  DisplayObject addRectangle(Rect rect, Colour fill, float cornerRadius = 0) const;
  DisplayObject addCircle(Point position, float radius, Colour fill) const;
  DisplayObject addText(std::string_view text, const TextStyle& style, Point position) const;

  void setText(std::string_view text) const;

  void insert(const DisplayObject& child) const;  // from wherever it was, to the top of this group
  void toFront() const;
  void remove() const;  // with everything it holds
  void removeChildren() const;

  void setTouchListener(TouchListener listener) const;
  void deliver(const Touch& touch) const;
  bool contains(Point contentPoint) const;
  // The topmost shown object with a touch listener under the point, among this and what it holds.
  DisplayObject touchTargetAt(Point contentPoint) const;

  void draw(const Transform& parent = {}, float parentAlpha = 1) const;
  std::size_t count() const;  // this object and all below it

 private:
  struct Node;

  void moveInto(Node* group) const;

  std::shared_ptr<Node> node_;
};

}  // namespace engine
