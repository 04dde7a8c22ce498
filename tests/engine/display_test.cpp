/*
 * Checks how display objects nest, stack and expire, judged by what reaches the fake platform.
 * Each test builds a small tree under scene->root. Then screen() clears the platform's record,
 * draws once and returns the result in drawing order.
 */
#include "engine_fixture.h"

namespace engine {
namespace {

using support::Drawn;
using testing::ElementsAre;
using testing::Field;
using Display = EngineFixture;

TEST_F(Display, AGroupPassesOnItsPlaceTurnScaleAndOpacity) {
  const DisplayObject group = scene->root.addGroup({100, 50});
  group->rotation = 90;
  group->scale = 2;
  group->alpha = 0.5F;
  const DisplayObject image = group.addImage({"a.png", {20, 10}}, {10, 0});
  image->reference = reference::bottomLeft;
  image->alpha = 0.5F;

  // With y downwards, the image's centre is (20, -5) in the group. Doubled and turned it becomes
  // (10, 40), and the group's place makes that (110, 90).
  const Drawn drawn = screen().at(0);
  EXPECT_NEAR(drawn.centre.x, 110, 0.001);
  EXPECT_NEAR(drawn.centre.y, 90, 0.001);
  EXPECT_EQ(drawn.size, (Size{40, 20}));
  EXPECT_EQ(drawn.alpha, 0.25F);
  // The turned image spans x 100 to 120 and y 70 to 110; ignoring the turn would reverse both
  // answers.
  EXPECT_TRUE(image.contains({119, 109}));
  EXPECT_FALSE(image.contains({121, 90}));
}

TEST_F(Display, LaterObjectsAreDrawnAboveUntilOneIsBroughtToTheFront) {
  const DisplayObject first = scene->root.addImage({"first", {}});
  scene->root.addImage({"second", {}});
  scene->root.addImage({"hidden", {}})->visible = false;
  first.toFront();
  EXPECT_THAT(screen(), ElementsAre(Field(&Drawn::name, "second"), Field(&Drawn::name, "first")));
}

TEST_F(Display, HandlesToRemovedObjectsAreHarmlessAndHoldNoPicture) {
  const DisplayObject group = scene->root.addGroup();
  const DisplayObject image = group.addImage({"a.png", {}});
  group.remove();

  // Removing the group took the image with it; the default handle never had an object.
  for (const DisplayObject& stale : {image, group, DisplayObject()}) {
    stale.remove();
    stale.toFront();
    stale->visible = true;
    stale.setText("text");
    scene->root.insert(stale);
    EXPECT_FALSE(stale.addImage({"b.png", {}}).exists());
  }
  EXPECT_TRUE(screen().empty());
  EXPECT_TRUE(platform.pictures.empty());
}

}  // namespace
}  // namespace engine
