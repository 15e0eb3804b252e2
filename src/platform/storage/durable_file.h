#pragma once

#include <string>
#include <string_view>

// Failures throw std::system_error.

namespace tormalune {

/// An open file or directory of the operating system.
class FileDescriptor {
 public:
  FileDescriptor(const std::string& path, int open_flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  /// Takes the lock that lasts until this is closed or the process dies; false when someone else holds it.
  bool TryLock();
  void Write(std::string_view bytes);
  void Sync();

 private:
  int descriptor_;
};

/// Renames a file in one step that survives a power cut.
void RenameDurably(const std::string& from, const std::string& to);
/// Gives a file a second name that survives a power cut, or where the file system cannot, renames it.
void LinkDurably(const std::string& from, const std::string& to);

/// Writes a file that only its owner may read, wholly or not at all.
void WriteSecretFile(const std::string& file, std::string_view bytes);

}  // namespace tormalune
