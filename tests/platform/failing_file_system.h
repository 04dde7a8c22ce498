// A file system that fails as a failing disk or an odd network share does, for the whole test
// program and for as long as one of these lives. The program's children inherit it.
#pragma once

namespace platform {

// Listing a folder fails with an I/O error once so many of its entries have been read, "." and ".."
// among them.
class ListingFails {
 public:
  explicit ListingFails(int entriesFirst);
  ListingFails(const ListingFails&) = delete;
  ListingFails& operator=(const ListingFails&) = delete;
  ~ListingFails();
};

// A folder cannot be opened, as one that may be written but not read, or what has been written in
// a folder cannot be synced to the disk.
enum class FolderFault { opening, syncing };

class FolderFails {
 public:
  explicit FolderFails(FolderFault fault);
  FolderFails(const FolderFails&) = delete;
  FolderFails& operator=(const FolderFails&) = delete;
  ~FolderFails();

  static int failures();  // since one last began
};

// What the system knows of an open file, its time among it, cannot be read, as of some files on a
// network share. Folders are told as ever.
class FileStatusFails {
 public:
  FileStatusFails();
  FileStatusFails(const FileStatusFails&) = delete;
  FileStatusFails& operator=(const FileStatusFails&) = delete;
  ~FileStatusFails();
};

// No file can be locked.
class NoLocks {
 public:
  NoLocks();
  NoLocks(const NoLocks&) = delete;
  NoLocks& operator=(const NoLocks&) = delete;
  ~NoLocks();
};

}  // namespace platform
