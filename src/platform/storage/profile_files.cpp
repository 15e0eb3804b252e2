#include "platform/storage/profile_files.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/sqlite.h"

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

Cipher LockAndReadKey(FileDescriptor& lock, const std::string& directory, bool& made_key) {
  if (!lock.TryLock()) throw std::runtime_error("another Tormalune is already using it");
  const std::string key_file = directory + kKeyFile;
  if (!fs::exists(key_file)) {
    if (fs::exists(directory + kStoreFile) || fs::exists(directory + kBackupFile)) {
      throw std::runtime_error("its key file store.key is missing; put it back, or move the folder away to start anew");
    }
    WriteSecretFile(key_file, SecureRandomBytes(Cipher::kKeyBytes));
    made_key = true;
  }
  const std::optional<std::string> key = ReadFile(key_file);
  if (!key || key->size() != Cipher::kKeyBytes) {
    throw std::runtime_error("its key file store.key is unreadable or damaged");
  }
  return Cipher(*key);
}

std::string PlaceAside(const std::string& file, int number) { return file + ".damaged-" + std::to_string(number); }

int FirstFreePlaceAside(const std::string& file) {
  int number = 1;
  while (fs::exists(PlaceAside(file, number))) ++number;
  return number;
}

/// The file keeps its name too, until it is replaced, so that a kill in between finds no file missing. False when
/// there was no file to set aside.
bool SetAside(const std::string& file) {
  if (!fs::exists(file)) return false;
  const int number = FirstFreePlaceAside(file);
  // A new store that the disk refused leaves the damaged one under both names, and a retry finds it so.
  if (number > 1 && fs::equivalent(file, PlaceAside(file, number - 1))) return true;
  LinkDurably(file, PlaceAside(file, number));
  return true;
}

/// Only the structure of the online services' file can be checked here: what it holds is theirs.
bool IsDamagedDatabase(const std::string& file) {
  try {
    SqliteDatabase database(file, SqliteDatabase::Mode::Existing);
    SqliteStatement check = database.Prepare("PRAGMA quick_check(1)");
    return !check.Step() || check.Blob(0) != "ok";
  } catch (const SqliteError& error) {
    return error.IsDamage();  // A busy or failing disk is the services' to report.
  }
}

}  // namespace

ProfileFiles::ProfileFiles(const std::string& directory)
    : lock_(Created(directory), O_RDONLY | O_DIRECTORY),
      cipher_(LockAndReadKey(lock_, directory, made_key_)),
      store_(directory + kStoreFile, cipher_),
      backup_(directory + kBackupFile, cipher_),
      online_file_(directory + "/" + kOnlineFile) {}

ProfileFiles::Loaded ProfileFiles::Load(bool online_file_in_use) {
  Loaded loaded = LoadStore();
  loaded.online_set_aside = online_file_in_use && SetAsideIfDamaged(online_file_);
  return loaded;
}

bool ProfileFiles::SetAsideIfDamaged(const std::string& file) {
  if (!fs::exists(file) || !IsDamagedDatabase(file)) return false;
  const std::string place = PlaceAside(file, FirstFreePlaceAside(file));
  try {
    // Its rollback journal goes with it, or it would be played back into the new file.
    if (fs::exists(file + "-journal")) RenameDurably(file + "-journal", place + "-journal");
    RenameDurably(file, place);
  } catch (const std::runtime_error& error) {
    // A read-only profile is no reason not to start: the services then log what fails, as they do on a server.
    LogWarning(file + " is damaged, but could not be set aside (" + error.what() + ")");
    return false;
  }
  LogWarning(file + " was damaged; it has been set aside as " + place + ", and the online services begin anew");
  return true;
}

ProfileFiles::Loaded ProfileFiles::LoadStore() {
  if (!fs::exists(store_.File())) {
    if (fs::exists(backup_.File())) return RestoreBackup(DamagedJournal("the file is missing"));
    store_.Replace("");
    if (!made_key_) LogWarning(store_.File() + " and its backup are missing beside its key; a new game begins");
    return {.store_was_missing = !made_key_};
  }
  try {
    return {.values = ReplayLog(store_.Read())};
  } catch (const DamagedJournal& damage) {
    return RestoreBackup(damage);
  }
}

ProfileFiles::Loaded ProfileFiles::RestoreBackup(const DamagedJournal& damage) {
  std::string log;
  try {
    log = backup_.Read();
  } catch (const std::runtime_error& backup_damage) {
    // Everything stays where it is, so that the next start says the same and does not take this for a new profile.
    // Files that are whole but for their heads were written with another key.
    const auto damaged = [](const std::runtime_error& error, const std::string& file) {
      return !dynamic_cast<const ForeignKey*>(&error) && fs::exists(file);
    };
    if (!damaged(damage, store_.File()) && !damaged(backup_damage, backup_.File())) {
      throw std::runtime_error(
          "its key file store.key does not open the saved game, which is otherwise whole; put back the key that came "
          "with it, or move the folder away to start anew");
    }
    throw std::runtime_error("it is damaged (" + std::string(damage.what()) +
                             ") and there is no good backup; move the folder away to start anew");
  }
  SetAside(store_.File());
  store_.Replace(log);
  LogWarning(store_.File() + " was damaged (" + damage.what() + "); the last good backup is in use");
  return {.values = ReplayLog(log), .from_backup = true};
}

void ProfileFiles::CompactAndBackUp() {
  const std::string log = CompactLog(store_.Read());
  store_.Replace(log);
  backup_.Replace(log);
}

bool ProfileFiles::ReplaceDamaged(std::string_view log) {
  const bool set_aside = SetAside(store_.File());
  store_.Replace(log);
  return set_aside;
}

}  // namespace tormalune
