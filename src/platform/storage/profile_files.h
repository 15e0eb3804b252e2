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
  };

  explicit ProfileFiles(const std::string& directory);

  /// Reads the store; starts one in a new profile; sets a damaged one aside in favour of the backup.
  Loaded Load();
  /// Adds changes, and returns how many records the store now has.
  int Append(std::string_view log) { return store_.Append(log); }
  /// Checks the store, folds its records into one and renews the backup.
  void CompactAndBackUp();

 private:
  Loaded RestoreBackup(const std::string& damage);

  FileDescriptor lock_;
  Cipher cipher_;
  Journal store_;
  Journal backup_;
};

}  // namespace tormalune
