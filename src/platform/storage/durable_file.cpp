/*
 * Wraps POSIX file calls so that finished writes and renames outlast a power cut, with errors
 * thrown from errno.
 */
#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tormalune {
namespace {

[[noreturn]] void ThrowErrno() { throw std::system_error(errno, std::generic_category()); }

}  // namespace

// O_CLOEXEC keeps programs started later from inheriting the descriptor, and the lock with it.
FileDescriptor::FileDescriptor(const std::string& path, int open_flags)
    : descriptor_(open(path.c_str(), open_flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) ThrowErrno();
}

FileDescriptor::~FileDescriptor() { close(descriptor_); }

bool FileDescriptor::TryLock() {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) ThrowErrno();
  return false;
}

void FileDescriptor::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // May take fewer bytes than asked, so the loop goes on with the rest.
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) ThrowErrno();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void FileDescriptor::Sync() {
  if (fsync(descriptor_) != 0) ThrowErrno();
}

void RenameDurably(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowErrno();
  // The new name is stored in the directory, so that must be synced too. Without absolute(), a
  // bare file name would have an empty parent.
  FileDescriptor(std::filesystem::absolute(to).parent_path(), O_RDONLY).Sync();
}

void LinkDurably(const std::string& from, const std::string& to) {
  // After this fallback the old name is gone.
  if (link(from.c_str(), to.c_str()) != 0) return RenameDurably(from, to);
  FileDescriptor(std::filesystem::absolute(to).parent_path(), O_RDONLY).Sync();
}

void WriteSecretFile(const std::string& file, std::string_view bytes) {
  const std::string draft = file + ".new";
  FileDescriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
  output.Write(bytes);
  // Must come before the rename, or a power cut could leave the final name on incomplete contents.
  output.Sync();
  RenameDurably(draft, file);
}

}  // namespace tormalune
