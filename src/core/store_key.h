#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "content/named_enum.h"
#include "platform/store.h"

namespace tormalune {

/// The sum, kept within 0 and the largest 32-bit integer.
int SaturatingStockSum(int stock, long long amount);

/// A store key together with the type of its value. Flags are stored as "Y" and "N", enums and codes as their text.
/// A missing key reads as 0, false, `None` or empty.
template <class T>
class StoreKey {
 public:
  explicit StoreKey(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  T Get(const Store& store) const {
    if constexpr (std::same_as<T, int>) {
      return store.GetInt(name_);
    } else if constexpr (std::same_as<T, float>) {
      return store.GetFloat(name_);
    } else if constexpr (std::same_as<T, bool>) {
      return store.GetString(name_) == "Y";
    } else if constexpr (std::same_as<T, std::string>) {
      return store.GetString(name_);
    } else if constexpr (NamedEnum<T>) {
      return ParseEnum<T>(store.GetString(name_));
    } else {
      return T::Parse(store.GetString(name_));
    }
  }

  void Set(Store& store, const T& value) const {
    if constexpr (std::same_as<T, int>) {
      store.SetInt(name_, value);
    } else if constexpr (std::same_as<T, float>) {
      store.SetFloat(name_, value);
    } else if constexpr (std::same_as<T, bool>) {
      store.SetString(name_, value ? "Y" : "N");
    } else if constexpr (std::same_as<T, std::string>) {
      store.SetString(name_, value);
    } else {
      store.SetString(name_, ToString(value));
    }
  }

  /// Adds a signed amount to a stock or counter, stopping at 0 and at the largest integer. Returns the new value.
  int Add(Store& store, long long amount) const requires std::same_as<T, int> {
    const int sum = SaturatingStockSum(Get(store), amount);
    Set(store, sum);
    return sum;
  }

  bool Exists(const Store& store) const { return store.HasKey(name_); }
  void Delete(Store& store) const { store.DeleteKey(name_); }

 private:
  std::string name_;
};

using IntKey = StoreKey<int>;
using FloatKey = StoreKey<float>;
using FlagKey = StoreKey<bool>;
using TextKey = StoreKey<std::string>;

/// "<head><number><tail>": the name of a key in a numbered family.
std::string NumberedKey(std::string_view head, int number, std::string_view tail = {});

}  // namespace tormalune
