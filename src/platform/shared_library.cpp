/*
 * Opens a system library with all its symbols resolved at once and hidden from libraries loaded
 * later, and turns a failed opening or lookup into an exception.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tormalune {

SharedLibrary::SharedLibrary(const char* file, std::string what)
    : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
  if (!handle_) throw std::runtime_error(what_ + " cannot be loaded: " + dlerror());
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(what_ + " lacks " + name);
  return address;
}

}  // namespace tormalune
