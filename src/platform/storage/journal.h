#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/cipher.h"

namespace tormalune {

/// The file is not one that the game wrote with this key.
class DamagedJournal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file is whole as a database, but its head does not open with this key: most likely the key is another one.
class ForeignKey : public DamagedJournal {
 public:
  using DamagedJournal::DamagedJournal;
};

/// A change log kept in an SQLite file as a numbered run of sealed records. Each call is one transaction and opens
/// the file afresh, so a failure leaves nothing behind and the next call simply tries again.
///
/// Every call throws DamagedJournal (also when the file has gone), or std::runtime_error when the disk refuses or the
/// format is a newer one.
class Journal {
 public:
  Journal(std::string file, Cipher cipher) : file_(std::move(file)), cipher_(std::move(cipher)) {}

  /// The whole log, checked.
  std::string Read() const;
  /// Checks the structure of the whole file, as Read() does, without reading the log.
  void Check() const;
  /// Adds one record to the end, and returns how many there now are.
  int Append(std::string_view log);
  /// Puts a new file that holds only this log in the place of whatever was there.
  void Replace(std::string_view log);

  const std::string& File() const { return file_; }

 private:
  std::string file_;
  Cipher cipher_;
};

}  // namespace tormalune
