#pragma once

#include <string>

namespace tormalune {

/// A system library that is opened when it is first needed rather than at launch, so that it and the libraries that it
/// brings cost the start of the game nothing. It stays open for as long as the game runs.
class SharedLibrary {
 public:
  /// Throws std::runtime_error, naming the library as `what`, when it cannot be opened.
  SharedLibrary(const char* file, std::string what);

  /// Throws std::runtime_error when the library lacks it.
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
  std::string what_;
};

/// A table of functions from a library, made on the first call and kept. A failure throws, and is tried again at the
/// next call.
template <typename Table>
const Table& Loaded() {
  static const Table table;
  return table;
}

// One pointer of a table of functions, found in the library that the table's member `library` opened before it.
#define TORMALUNE_LIBRARY_FUNCTION(name) decltype(&::name) name = library.Find<decltype(&::name)>(#name);

}  // namespace tormalune
