#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the cloud database, but for the ranking, and their rules.

namespace tormalune {

class Store;

/// A compensation code or a coupon.
struct CodeRecord {
  std::string CODE;
  /// The node is removed when the code is used.
  bool ONLY_YN = false;
  /// A saved-state text for a compensation code; "<key>#<amount>" entries joined by "*" for a coupon.
  std::string DEV_DATA;

  /// Nothing unless the JSON is an object whose fields are texts.
  static std::optional<CodeRecord> FromJson(std::string_view json);
};

enum class CouponOutcome { Redeemed, AlreadyUsed, Broken };

/// Whether the coupon can be redeemed (Redeemed), and otherwise why not.
CouponOutcome CheckCoupon(const Store& store, const CodeRecord& coupon);
/// Adds the coupon's amounts, even below 0, and notes it as used. Any other outcome changes nothing.
CouponOutcome RedeemCoupon(Store& store, const CodeRecord& coupon);

/// The newest version of each edition.
struct GameInfo {
  std::string Game_Version;
  std::string Beta_Version;
  std::string GoogleFree_Version;
  std::string Apple_Version;
  std::string AppleFree_Version;

  static std::optional<GameInfo> FromJson(std::string_view json);
};

enum class VersionStatus {
  Unknown,
  Suspended,  ///< The edition's version is given as 0.
  UpdateAvailable,
  Current,
};

/// Nothing for an unknown edition, or a version that is no number.
std::optional<VersionStatus> CompareVersion(const GameInfo& info, std::string_view game_type, int game_version);

/// The ban list is the node's JSON text, quotes and all, split at its commas.
using BanList = std::vector<std::string>;

BanList ParseBanList(std::string_view json);
/// An id is also banned when it is only a part of a listed one.
bool IsBanned(const BanList& ban_list, std::string_view id);

}  // namespace tormalune
