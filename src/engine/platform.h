// The one seam between the game and the outside world. SDL stands behind it in the program, and a
// recording fake in the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour transparent{0, 0, 0, 0};

inline constexpr std::string_view helvetica = "Helvetica";
inline constexpr std::string_view helveticaBold = "Helvetica-Bold";

struct TextStyle {
  std::string_view font;
  float size = 0;
  Colour colour;
  // In a rim of its own, so that it reads on whatever picture lies behind it. What lies on a plain
  // panel of the system's needs none.
  bool isOutlined = true;
};

// A picture, shape or text, ready to draw for as long as somebody holds it.
class Graphic {
 public:
  virtual ~Graphic() = default;

  // `centre` leads from the middle of a box of `size` to content coordinates.
  virtual void draw(const Transform& centre, Size size, float alpha) = 0;
};

// A sound, ready to play for as long as somebody holds it.
class SoundClip {
 public:
  virtual ~SoundClip() = default;

  virtual void play() = 0;
};

// Why a file of the documents could not be read or written, to tell the player: the whole paths
// of the file and of its folder, and the reason in the system's own words.
struct DocumentFault {
  std::string path;
  std::string folder;
  std::string reason;
};

struct Document {
  enum class Status { read, missing, unreadable };

  Status status = Status::missing;
  std::string text{};
  DocumentFault fault{};  // of one that is unreadable
};

// While it lives, no other copy of the game saves to the documents, so that what one reads stays
// true until it writes back.
class DocumentsHold {
 public:
  virtual ~DocumentsHold() = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Loading never fails: a missing picture draws nothing, and a missing sound is silent.
  virtual std::shared_ptr<Graphic> loadPicture(std::string_view file) = 0;
  virtual std::shared_ptr<Graphic> makeShape(Colour fill, float cornerRadius) = 0;
  virtual std::shared_ptr<Graphic> makeText(std::string_view text, const TextStyle& style) = 0;
  virtual Size measureText(std::string_view text, const TextStyle& style) = 0;

  virtual std::shared_ptr<SoundClip> loadSound(std::string_view file) = 0;
  virtual void stopAllSound() = 0;

  // Files in the documents directory. A write replaces the whole text or nothing, and then gives
  // why.
  virtual Document readDocument(std::string_view name) = 0;
  virtual std::optional<DocumentFault> writeDocument(std::string_view name,
                                                     std::string_view text) = 0;
  // Holds nest. Another copy's hold is waited for only a while: one kept for seconds has stalled.
  // From then on, each hold waits for it only a short while, until one has it again. Under a hold
  // that could not be had, every write fails.
  virtual std::shared_ptr<const DocumentsHold> holdDocuments() = 0;

  virtual void writeLine(std::string_view line) = 0;
  virtual void writeErrorLine(std::string_view line) = 0;

  virtual void openWebView(Rect frame, std::string_view address) = 0;
  virtual void closeWebView() = 0;
  virtual void hideStatusBar() = 0;

  virtual std::string_view name() const = 0;
  virtual bool isDevice() const = 0;
  virtual void endProcess() = 0;
};

}  // namespace engine
