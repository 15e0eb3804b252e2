#include "platform/storage/profile_files.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace tormalune {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "/store.db";
constexpr const char* kBackupFile = "/store.backup.db";
constexpr const char* kKeyFile = "/store.key";

const std::string& Created(const std::string& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) throw std::system_error(error);
  return directory;
}

Cipher LockAndReadKey(FileDescriptor& lock, const std::string& directory) {
  if (!lock.TryLock()) throw std::runtime_error("another Tormalune is already using it");
  const std::string key_file = directory + kKeyFile;
  if (!fs::exists(key_file)) {
    if (fs::exists(directory + kStoreFile) || fs::exists(directory + kBackupFile)) {
      throw std::runtime_error("its key file store.key is missing; put it back, or move the folder away to start anew");
    }
    WriteSecretFile(key_file, SecureRandomBytes(Cipher::kKeyBytes));
  }
  const std::optional<std::string> key = ReadFile(key_file);
  if (!key || key->size() != Cipher::kKeyBytes) {
    throw std::runtime_error("its key file store.key is unreadable or damaged");
  }
  return Cipher(*key);
}

void SetAside(const std::string& file) {
  if (!fs::exists(file)) return;
  int number = 1;
  const auto place = [&] { return file + ".damaged-" + std::to_string(number); };
  while (fs::exists(place())) ++number;
  RenameDurably(file, place());
}

}  // namespace

ProfileFiles::ProfileFiles(const std::string& directory)
    : lock_(Created(directory), O_RDONLY | O_DIRECTORY),
      cipher_(LockAndReadKey(lock_, directory)),
      store_(directory + kStoreFile, cipher_),
      backup_(directory + kBackupFile, cipher_) {}

ProfileFiles::Loaded ProfileFiles::Load() {
  if (!fs::exists(store_.File())) {
    if (fs::exists(backup_.File())) return RestoreBackup("the file is missing");
    store_.Replace("");
    return {};
  }
  try {
    return {.values = ReplayLog(store_.Read())};
  } catch (const DamagedJournal& damage) {
    return RestoreBackup(damage.what());
  }
}

ProfileFiles::Loaded ProfileFiles::RestoreBackup(const std::string& damage) {
  std::string log;
  try {
    log = backup_.Read();
  } catch (const std::runtime_error&) {
    // Everything stays where it is, so that the next start says the same and does not take this for a new profile.
    throw std::runtime_error("it is damaged (" + damage +
                             ") and there is no good backup; move the folder away to start anew");
  }
  SetAside(store_.File());
  store_.Replace(log);
  LogWarning(store_.File() + " was damaged (" + damage + "); the last good backup is in use");
  return {.values = ReplayLog(log), .from_backup = true};
}

void ProfileFiles::CompactAndBackUp() {
  const std::string log = CompactLog(store_.Read());
  store_.Replace(log);
  backup_.Replace(log);
}

}  // namespace tormalune
