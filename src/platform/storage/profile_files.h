#pragma once

#include <string>

#include "platform/storage/change_log.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/journal.h"

namespace tormalune {

/// The store's files in a profile directory, held against other processes for as long as this lives.
/// Failures throw std::runtime_error.
class ProfileFiles {
 public:
  struct Loaded {
    StoredValues values;
    bool from_backup = false;
    /// Both files of the store were missing beside its key, so the game starts anew.
    bool store_was_missing = false;
  };

  explicit ProfileFiles(const std::string& directory);

  /// Reads the store; starts one in a new profile; sets a damaged one aside in favour of the backup.
  Loaded Load();
  /// Adds changes, and returns how many records the store now has.
  int Append(std::string_view log) { return store_.Append(log); }
  /// Checks the store, folds its records into one and renews the backup.
  void CompactAndBackUp();
  /// Sets a store that was found damaged aside, and puts a new one that holds only this log in its place.
  void ReplaceDamaged(std::string_view log);

 private:
  Loaded RestoreBackup(const DamagedJournal& damage);

  FileDescriptor lock_;
  bool made_key_ = false;
  Cipher cipher_;
  Journal store_;
  Journal backup_;
};

}  // namespace tormalune
