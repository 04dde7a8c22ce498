/*
 * Keeps a tree of nodes behind shared handles, and walks it to draw, to find what was touched and
 * to place objects. A group owns its children in drawing order, so the walk for drawing runs
 * forwards and the one for touches backwards. The platform pointer, passed down from the root to
 * each new object, makes the graphics and also marks a node as alive; removal clears it through
 * the whole subtree.
 */
#include "engine/display_object.h"

#include <cmath>
#include <vector>

namespace engine {

struct DisplayObject::Node {
  Appearance appearance;
  Size size;
  std::shared_ptr<Graphic> graphic;
  TextStyle textStyle;
  TouchListener touchListener;
  Platform* platform = nullptr;  // none once removed
  // Not owning, since the parent owns this node; release() clears it before it can dangle in a
  // node that outlives its parent.
  Node* parent = nullptr;
  std::vector<DisplayObject> children;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() { release(); }

  // Handles may keep the node itself alive, so it lets go of everything that costs or calls.
  void release() {
    // Children are released, not just dropped, so that a handle kept to one of them also finds it
    // gone.
    for (const DisplayObject& child : children) child.node_->release();
    children.clear();
    graphic.reset();
    touchListener = nullptr;
    platform = nullptr;
    parent = nullptr;
  }

  // From the object's centre to its parent's.
  Transform toParent() const {
    const Transform atReference{appearance.position, appearance.rotation, appearance.scale};
    if (appearance.reference == reference::centre) return atReference;
    // The shift lies inside the rotation and scale, so the object turns and grows about its
    // reference point. With bottomCentre, a height of 40 and position (100, 200), the centre is
    // (100, 180), or (100, 160) at scale 2.
    return atReference *
           Transform{{-appearance.reference.x * size.width, -appearance.reference.y * size.height}};
  }

  Transform toContent() const { return parent ? parent->toContent() * toParent() : toParent(); }
};

// Even an empty handle has a node, without a platform, so writing its appearance needs no check.
DisplayObject::DisplayObject() : node_(std::make_shared<Node>()) {}

DisplayObject DisplayObject::newRoot(Platform& platform) {
  DisplayObject root;
  root.node_->platform = &platform;
  return root;
}

Appearance& DisplayObject::operator*() const { return node_->appearance; }

bool DisplayObject::exists() const { return node_->platform != nullptr; }

Size DisplayObject::size() const { return node_->size; }

Point DisplayObject::centre() const { return node_->toParent().origin; }

DisplayObject DisplayObject::addGroup(Point position, Size size) const {
  DisplayObject object;
  object->position = position;
  object.node_->size = size;
  // Must precede insert, which passes over a child that does not exist. Under a removed group this
  // is null, and the new object is as dead as the group.
  object.node_->platform = node_->platform;
  insert(object);
  return object;
}

DisplayObject DisplayObject::addImage(const ArtEntry& art, Point position) const {
  DisplayObject object = addGroup(position, art.size);
  if (exists()) object.node_->graphic = node_->platform->loadPicture(art.file);
  return object;
}

DisplayObject DisplayObject::addRectangle(Rect rect, Colour fill, float cornerRadius) const {
  DisplayObject object = addGroup(centreOf(rect), rect.size);
  if (exists()) object.node_->graphic = node_->platform->makeShape(fill, cornerRadius);
  return object;
}

DisplayObject DisplayObject::addCircle(Point position, float radius, Colour fill) const {
  return addRectangle(rectAround(position, {2 * radius, 2 * radius}), fill, radius);
}

DisplayObject DisplayObject::addText(std::string_view text, const TextStyle& style,
                                     Point position) const {
  DisplayObject object = addGroup(position);
  // The style must be in place before setText, which measures and draws with it.
  object.node_->textStyle = style;
  object.setText(text);
  return object;
}

void DisplayObject::setText(std::string_view text) const {
  if (!exists()) return;
  // The position stays while the size changes, so the reference point holds still: with centreLeft
  // at x 10, growing from 40 to 60 wide moves the centre from 30 to 40 and keeps the left edge.
  node_->size = node_->platform->measureText(text, node_->textStyle);
  node_->graphic = node_->platform->makeText(text, node_->textStyle);
}

void DisplayObject::insert(const DisplayObject& child) const {
  if (exists()) child.moveInto(node_.get());
}

// Going into the same parent again takes the object out of the list and puts it back last, above
// its siblings.
void DisplayObject::toFront() const { moveInto(node_->parent); }

void DisplayObject::remove() const {
  // Detaching comes first, because release() clears the parent and platform that moveInto needs;
  // the other way round, the parent would keep a dead child.
  moveInto(nullptr);
  node_->release();
}

void DisplayObject::removeChildren() const {
  // Releases the nodes directly, as moveInto would erase from the list that this loop is walking.
  for (const DisplayObject& child : node_->children) child.node_->release();
  node_->children.clear();
}

void DisplayObject::moveInto(Node* group) const {
  if (!exists()) return;
  if (node_->parent) {
    std::erase_if(node_->parent->children,
                  [this](const DisplayObject& sibling) { return sibling.node_ == node_; });
  }
  node_->parent = group;
  if (group) group->children.push_back(*this);
}

void DisplayObject::setTouchListener(TouchListener listener) const {
  if (exists()) node_->touchListener = std::move(listener);
}

void DisplayObject::deliver(const Touch& touch) const {
  // A copy, because the listener may remove its own object.
  if (const TouchListener listener = node_->touchListener) listener(touch);
}

bool DisplayObject::contains(Point contentPoint) const {
  // Brings the point into the object's own axes, with the origin at its centre, so turned and
  // scaled objects need only a test against half their size. The edges count as inside.
  const Point offset = node_->toContent().toInner(contentPoint);
  return exists() && std::abs(offset.x) <= node_->size.width / 2 &&
         std::abs(offset.y) <= node_->size.height / 2;
}

DisplayObject DisplayObject::touchTargetAt(Point contentPoint) const {
  if (!node_->appearance.visible) return {};
  // Last child first, since it is drawn on top. The group's own listener is tried only after them,
  // and children may take touches outside the group's size.
  for (std::size_t i = node_->children.size(); i-- > 0;) {
    DisplayObject target = node_->children[i].touchTargetAt(contentPoint);
    if (target.exists()) return target;
  }
  return node_->touchListener && contains(contentPoint) ? *this : DisplayObject();
}

void DisplayObject::draw(const Transform& parent, float parentAlpha) const {
  const Node& node = *node_;
  const float alpha = parentAlpha * node.appearance.alpha;
  // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, so a hidden or fully clear group
  // ends the walk for all it holds.
  if (!node.appearance.visible || alpha <= 0) return;
  const Transform transform = parent * node.toParent();
  if (node.graphic) node.graphic->draw(transform, node.size, alpha);
  for (const DisplayObject& child : node.children) child.draw(transform, alpha);
}

std::size_t DisplayObject::count() const {
  std::size_t total = exists() ? 1 : 0;
  for (const DisplayObject& child : node_->children) total += child.count();
  return total;
}

}  // namespace engine
