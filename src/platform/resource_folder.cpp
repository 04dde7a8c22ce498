/*
 * Finds the resource folder by trying two places relative to the program, and reports each
 * unusable file once.
 */
#include "platform/resource_folder.h"

#include "platform/console.h"
#include "platform/owned.h"

namespace platform {

std::optional<std::filesystem::path> ResourceFolder::find() {
  const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
  if (!programFolder) return std::nullopt;
  for (const char* relative : {"resources", INSTALLED_RESOURCES}) {
    const auto candidate = std::filesystem::path(programFolder.get()) / relative;
    // With an error code, a candidate that cannot be examined counts as no directory instead of
    // throwing.
    std::error_code error;
    if (is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

void ResourceFolder::reportUnusable(const std::string& file) {
  if (reported_.insert(file).second) writeErrorLine("cannot load " + pathOf(file).string());
}

}  // namespace platform
