#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tormalune {

/// Something about the saved data that the player must be told.
enum class StoreNotice {
  None,
  RestoredBackup,   ///< The store was damaged; it has been set aside and the last good backup is in use.
  StoreMissing,     ///< Both files of the store were missing beside its key, and a new game begins.
  WrittenAnew,      ///< The store was damaged while the game ran; it has been set aside, and all that the game holds
                    ///< has been written into a new one.
  GoneWrittenAnew,  ///< The same, but the store's file had gone, so nothing was set aside.
  WriteFailed,      ///< The disk refused a write; the values are kept and tried again. Not told once a store written
                    ///< anew has saved them.
  OnlineSetAside,   ///< The file of the embedded online services was damaged; it has been set aside for a new one.
};

/// Whether the online services keep their data in the profile's own online.db, which the store then checks as it opens.
enum class OnlineFile { InProfile, Elsewhere };

/// The game's persistent integers, floats and strings. Reads come from memory and never allocate. The writes between
/// two calls of Commit() reach the disk together or not at all, on a thread of their own. See docs/storage.md.
class Store {
 public:
  /// A store that lives in memory only.
  Store();
  /// Opens the store of a profile directory, creating both if need be.
  /// Throws std::runtime_error with one line for the player when the profile cannot be used.
  explicit Store(const std::string& profile_directory, OnlineFile online = OnlineFile::InProfile);
  /// Writes what is left, and checks the store a last time.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// A key holds one value. An integer also reads as a float and a float, truncated, as an integer; a missing key, or
  /// a string read as a number, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  /// Empty when the key holds no string. The reference lasts until that key is next written or deleted.
  const std::string& GetString(std::string_view key) const;
  /// The value of any type as text; empty when the key is missing.
  std::string GetAsText(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  /// Every key, sorted.
  std::vector<std::string> Keys() const;
  /// What the keys and values take from the heap as they lie, block by block: for measuring the game's own heap apart.
  std::size_t HeapBytes() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Ends a step: hands its writes to the disk as one transaction and returns at once.
  void Commit();
  /// Commits, then waits for the disk. Returns false when the disk refused.
  bool Flush();
  /// The next thing to tell the player, once.
  StoreNotice TakeNotice();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tormalune
