// A modal question in a plain style, drawn above everything and answered later.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/display_object.h"
#include "engine/touches.h"

namespace engine {

struct Question {
  std::string_view title;
  std::string_view message;
  std::span<const std::string_view> buttons;
};

class Alert {
 public:
  // The index of the button that was clicked, counted from 1; none when the alert was dismissed.
  using Callback = std::function<void(std::optional<int> index)>;

  Alert(const DisplayObject& layer, Point centre, Touches& touches)
      : layer_(layer), centre_(centre), touches_(touches) {}

  void show(const Question& question, Callback callback);
  bool isOpen() const { return panel_.exists(); }
  void dismiss() { answer(std::nullopt); }

 private:
  void addChoice(std::string_view caption, Rect frame, int index);
  void answer(std::optional<int> index);

  DisplayObject layer_;
  Point centre_;
  Touches& touches_;
  DisplayObject panel_;
  Callback callback_;
};

}  // namespace engine
