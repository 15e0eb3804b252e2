#pragma once

#include <string>
#include <string_view>

namespace tormalune {

/// The store editions, which the version check knows.
inline constexpr std::string_view kGameTypes[] = {"Production", "Beta", "GoogleFree", "Apple", "AppleFree"};

/// The build settings. The defaults make a complete game that needs no network; a settings file overrides any of them
/// by these names.
struct Settings {
  /// Not negative.
  int game_version = 70;
  /// One of kGameTypes.
  std::string game_type = "Production";
  /// The free edition shows adverts.
  bool free_edition = false;

  /// Empty for the services embedded in the profile; else a PostgreSQL connection string, which may hold a secret, or
  /// the path of an embedded file that several profiles share.
  std::string database_location;
  /// The account of the e-mail sign-in. The password is a secret.
  std::string sign_in_email;
  std::string sign_in_password;

  std::string advert_account_id;
  std::string interstitial_unit_id;
  std::string rewarded_unit_id;
  std::string advert_test_device_id;

  /// Links; the control that opens one is hidden while it is empty.
  std::string store_page;
  std::string community_page;
  std::string support_email;
  std::string other_game_paid_page;
  std::string other_game_free_page;
};

/// Reads a JSON object of settings. Throws std::runtime_error with a line that names the file, and never quotes a
/// value, when it is unreadable or holds an unknown name, a name twice, or a value of the wrong type or out of range.
Settings LoadSettings(const std::string& file);

}  // namespace tormalune
