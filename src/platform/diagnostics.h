#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tormalune {

/// What went wrong while the game played on, for tests and bug reports.
class Diagnostics {
 public:
  using Names = std::set<std::string, std::less<>>;

  void MissingAsset(std::string_view path);
  void MissingText(std::string_view key);
  void ClippedText(std::string_view object_path);
  void BrokenWord(std::string_view object_path);
  /// Logs and counts a fault of the program itself.
  void Error(std::string_view message);
  /// Runs `action`; an exception that leaves it becomes an Error, so that one fault does not end the game.
  void Guard(const std::function<void()>& action);

  const Names& missing_assets() const { return missing_assets_; }
  const Names& missing_texts() const { return missing_texts_; }
  const Names& clipped_texts() const { return clipped_texts_; }
  const Names& broken_words() const { return broken_words_; }
  int errors() const { return errors_; }

 private:
  Names missing_assets_;
  Names missing_texts_;
  Names clipped_texts_;
  Names broken_words_;
  int errors_ = 0;
};

}  // namespace tormalune
