#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/split.h"

namespace tormalune {

/// A run of `key:value^` fields, as the run's saved strings hold them. The text must outlive the reader.
class SavedFields {
 public:
  explicit SavedFields(std::string_view text) : fields_(SplitAt(text, '^')) {}

  static std::string Join(std::initializer_list<std::pair<std::string_view, std::string>> fields);

  /// The value of the last field with that key; "" when there is none.
  std::string_view Text(std::string_view key) const;
  /// 0 when the field is missing or is not a number.
  int Int(std::string_view key) const;

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace tormalune
