// Ownership of SDL's C resources.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

// The function is part of the type, so the deleter carries no data; unique_ptr calls it only for a
// resource that is not null.
template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

template <typename Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

}  // namespace platform
