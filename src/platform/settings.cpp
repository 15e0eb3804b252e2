/*
 * Reads a settings file over the defaults: each name in the JSON object is looked up in a table
 * that pairs it with a member of Settings, and its value is stored only if the type fits. The
 * first unknown name or unfit value ends the load with an exception. The limits on single settings
 * are checked last, on the finished result.
 */
#include "platform/settings.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/json_file.h"

namespace tormalune {
namespace {

struct SettingField {
  std::string_view name;
  // A pointer to a member of one of three types; a setting of a new type needs an alternative here
  // and a rule in Assign.
  std::variant<int Settings::*, bool Settings::*, std::string Settings::*> member;
};

constexpr SettingField kFields[] = {
    {"game_version", &Settings::game_version},
    {"game_type", &Settings::game_type},
    {"free_edition", &Settings::free_edition},
    {"database_location", &Settings::database_location},
    {"sign_in_email", &Settings::sign_in_email},
    {"sign_in_password", &Settings::sign_in_password},
    {"advert_account_id", &Settings::advert_account_id},
    {"interstitial_unit_id", &Settings::interstitial_unit_id},
    {"rewarded_unit_id", &Settings::rewarded_unit_id},
    {"advert_test_device_id", &Settings::advert_test_device_id},
    {"store_page", &Settings::store_page},
    {"community_page", &Settings::community_page},
    {"support_email", &Settings::support_email},
    {"other_game_paid_page", &Settings::other_game_paid_page},
    {"other_game_free_page", &Settings::other_game_free_page},
};

/// False when the JSON value is not exactly of the setting's type.
template <typename Value>
bool Assign(Value& setting, const nlohmann::json& value) {
  // A whole number too big for an int changes when narrowed and so differs from itself: 4294967366
  // would become 70. Other settings compare JSON types, so 1 is no bool, and "true" in quotes is
  // not one either.
  const bool fits = std::is_same_v<Value, int> ? value.is_number_integer() && value == value.get<int>()
                                               : value.type() == nlohmann::json(setting).type();
  if (fits) value.get_to(setting);
  return fits;
}

}  // namespace

Settings LoadSettings(const std::string& file) {
  Settings settings;
  const nlohmann::json document = ReadJsonObject(file);
  for (auto entry = document.begin(); entry != document.end(); ++entry) {
    const auto field = std::ranges::find(kFields, entry.key(), &SettingField::name);
    if (field == std::end(kFields)) throw std::runtime_error(file + ": unknown setting \"" + entry.key() + "\"");
    // The messages name the key but leave out the value, which may be a password.
    if (!std::visit([&](auto member) { return Assign(settings.*member, *entry); }, field->member)) {
      throw std::runtime_error(file + ": the value of \"" + entry.key() + "\" has the wrong type");
    }
  }
  if (settings.game_version < 0) throw std::runtime_error(file + ": \"game_version\" must not be negative");
  if (std::ranges::find(kGameTypes, settings.game_type) == std::end(kGameTypes)) {
    std::string names;
    for (const std::string_view name : kGameTypes) names += std::string(names.empty() ? "" : ", ") + std::string(name);
    throw std::runtime_error(file + ": \"game_type\" must be one of " + names);
  }
  return settings;
}

}  // namespace tormalune
