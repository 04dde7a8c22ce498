// The two fonts, at any size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/platform.h"
#include "platform/owned.h"
#include "platform/resource_folder.h"

namespace platform {

class Fonts {
 public:
  explicit Fonts(ResourceFolder& folder);

  // The letters alone, by which texts are laid out.
  engine::Size measure(const std::string& text, const engine::TextStyle& style);
  // The letters in their outline, if the style has one, which reaches the same way beyond them on
  // every side. None for an empty text or a missing font.
  Surface render(const std::string& text, const engine::TextStyle& style, float pixelsPerPoint);

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  struct Face {
    std::string file;  // kept in memory, so that no text waits for the disk
    Owned<TTF_Font, TTF_CloseFont> font;
  };

  void load(ResourceFolder& folder, std::string_view name, const std::string& file);
  TTF_Font* sized(std::string_view name, float pixels);

  Library library_;
  std::map<std::string_view, Face> faces_;
};

}  // namespace platform
