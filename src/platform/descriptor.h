// Ownership of a file descriptor, and why a call of the system failed, for the few files that need
// more than the C library offers.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  bool isOpen() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Of the call that has just failed.
inline std::error_code lastSystemError() { return {errno, std::generic_category()}; }

}  // namespace platform
