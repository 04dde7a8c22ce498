// Files that are read into memory at once, and handed to the decoders from there.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// None for a file that is missing, empty, unreadable or too big for the decoders, and for whatever
// is not a regular file: a folder would crash the decoders, and a named pipe would keep the game
// waiting for ever.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Reads the bytes where they lie, so they must outlive it.
SDL_RWops* readerOf(std::string_view bytes);

}  // namespace platform
