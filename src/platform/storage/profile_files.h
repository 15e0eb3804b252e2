#pragma once

#include <string>

#include "platform/storage/change_log.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/journal.h"

namespace tormalune {

/// The file of the embedded online services in a profile, where no other place is set.
inline constexpr char kOnlineFile[] = "online.db";

/// The store's files in a profile directory, held against other processes for as long as this lives.
/// Failures throw std::runtime_error.
class ProfileFiles {
 public:
  struct Loaded {
    StoredValues values;
    bool from_backup = false;
    /// Both files of the store were missing beside its key, so the game starts anew.
    bool store_was_missing = false;
    /// The online services' file was damaged, and has been set aside for a new one.
    bool online_set_aside = false;
  };

  explicit ProfileFiles(const std::string& directory);

  /// Reads the store; starts one in a new profile; sets a damaged one aside in favour of the backup. Then, if the
  /// online services use the profile's file, sets it aside if it is damaged: a leftover one is theirs no longer.
  Loaded Load(bool online_file_in_use);
  /// Adds changes, and returns how many records the store now has.
  int Append(std::string_view log) { return store_.Append(log); }
  /// Checks the structure of the store's file.
  void Check() const { store_.Check(); }
  /// Checks the store, folds its records into one and renews the backup.
  void CompactAndBackUp();
  /// Sets a store that was found damaged aside, and puts a new one that holds only this log in its place. Returns
  /// false when there was no file to set aside, as when it was removed.
  bool ReplaceDamaged(std::string_view log);

 private:
  Loaded LoadStore();
  Loaded RestoreBackup(const DamagedJournal& damage);
  static bool SetAsideIfDamaged(const std::string& file);

  FileDescriptor lock_;
  bool made_key_ = false;  // Set as cipher_ is made.
  Cipher cipher_;
  Journal store_;
  Journal backup_;
  std::string online_file_;
};

}  // namespace tormalune
