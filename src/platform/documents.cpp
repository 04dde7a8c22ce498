#include "platform/documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/descriptor.h"
#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The game writes a few digits. Of a file that something else has blown up, the start is enough.
constexpr std::size_t longestText = 4096;

void closeFile(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, closeFile>;

bool writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The draft is always a new file of our own. Whatever lay there before, a killed save's leftover or
// a link planted to some other file, goes first and is never written through.
bool writeDraft(const fs::path& draft, std::string_view text) {
  unlink(draft.c_str());
  const Descriptor file(
      open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  return file.isOpen() && writeAll(file.get(), text) && fsync(file.get()) == 0;
}

// A rename lives in the folder, and only syncing the folder makes it survive a power cut.
bool syncFolder(const fs::path& folder) {
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.isOpen() && fsync(directory.get()) == 0;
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
  if (writeDraft(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) {
    return syncFolder(*directory_);
  }
  unlink(draft.c_str());
  return false;
}

}  // namespace platform
