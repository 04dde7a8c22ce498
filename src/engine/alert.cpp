/*
 * Draws a question as a panel of shapes and texts, and hands the outcome to a callback. Showing
 * builds a new panel in the layer, with a pressable rectangle for each caption. A choice and a
 * dismissal end in the same closing step, and whether the panel exists is the sole record that a
 * question is open.
 */
#include "engine/alert.h"

#include <utility>

#include "engine/button.h"

namespace engine {
namespace {

// All about the centre of the panel.
constexpr Rect veil = rectAround({}, {8000, 8000});  // reaches into the strips of any window
constexpr Rect sheet = rectAround({}, {260, 124});
constexpr Point titlePosition{0, -37};
constexpr Point messagePosition{0, -13};
constexpr Rect choiceRow{{-118, 12}, {236, 38}};
constexpr float choiceGap = 8;
constexpr float sheetRadius = 12;
constexpr float choiceRadius = 7;

constexpr Colour veilColour{0, 0, 0, 90};
constexpr Colour sheetColour{247, 247, 249};
constexpr Colour choiceColour{200, 205, 216};
constexpr float restingChoiceAlpha = 0.45F;

// Like the system's own alerts, in plain letters.
constexpr TextStyle titleStyle{helveticaBold, 17, {20, 22, 28}, false};
constexpr TextStyle messageStyle{helvetica, 14, {60, 64, 74}, false};
constexpr TextStyle choiceStyle{helveticaBold, 15, {18, 88, 190}, false};

}  // namespace

void Alert::show(const Question& question, Callback callback) {
  // A question still open is first answered with none, through its own callback, before that is
  // replaced.
  dismiss();
  callback_ = std::move(callback);
  panel_ = layer_.addGroup(centre_);
  touches_.setModal(panel_);

  panel_.addRectangle(veil, veilColour);
  panel_.addRectangle(sheet, sheetColour, sheetRadius);
  panel_.addText(question.title, titleStyle, titlePosition);
  panel_.addText(question.message, messageStyle, messagePosition);

  // Counting one gap past the last button lets the row divide evenly: two buttons give (236 + 8) /
  // 2 = 122, so each is 114 wide, at x -118 and 4, and the last ends at 118.
  const float pitch =
      (choiceRow.size.width + choiceGap) / static_cast<float>(question.buttons.size());
  Rect frame{choiceRow.topLeft, {pitch - choiceGap, choiceRow.size.height}};
  int index = 0;
  for (const std::string_view caption : question.buttons) {
    addChoice(caption, frame, ++index);
    frame.topLeft.x += pitch;
  }
}

void Alert::addChoice(std::string_view caption, Rect frame, int index) {
  const DisplayObject face = panel_.addRectangle(frame, choiceColour, choiceRadius);
  // The caption is the face's sibling, not its child, so the face's resting alpha does not fade
  // it.
  panel_.addText(caption, choiceStyle, centreOf(frame));
  const auto showPressed = [face](bool pressed) { face->alpha = pressed ? 1 : restingChoiceAlpha; };
  showPressed(false);
  makePressable(face, showPressed, onRelease([this, index] { answer(index); }));
}

void Alert::answer(std::optional<int> index) {
  if (!isOpen()) return;
  // Panel and stored callback are both gone before the call, so the callback may show another
  // question at once.
  panel_.remove();
  std::exchange(callback_, nullptr)(index);
}

}  // namespace engine
