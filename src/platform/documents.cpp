#include "platform/documents.h"

#include <unistd.h>

#include <cstdio>

#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The game writes a few digits. Of a file that something else has blown up, the start is enough.
constexpr std::size_t longestText = 4096;

void closeFile(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, closeFile>;

bool writeAndSync(const fs::path& path, std::string_view text) {
  const File file(std::fopen(path.c_str(), "wb"));
  return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

engine::Document Documents::read(std::string_view name) const {
  using Status = engine::Document::Status;
  if (!directory_) return {Status::missing};
  const fs::path path = *directory_ / name;
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found) return {Status::missing};
  if (type != fs::file_type::regular) return {Status::unreadable};

  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {Status::unreadable};
  std::string text(longestText, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get()) != 0) return {Status::unreadable};
  return {Status::read, text};
}

bool Documents::write(std::string_view name, std::string_view text) const {
  if (!directory_) return false;
  const fs::path path = *directory_ / name;
  const fs::path draft = fs::path(path) += ".tmp";
  if (writeAndSync(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace platform
