// For the stand-ins that take the place of a C library function: the function they stand in for.
#pragma once

#include <dlfcn.h>

namespace platform {

template <typename Function>
Function* realFunction(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace platform
