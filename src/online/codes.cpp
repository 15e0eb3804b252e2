/*
 * Reads coupon, version and ban data received as text, and applies coupons to the store. Records
 * that fail to parse become nullopt rather than exceptions. Checking and redeeming a coupon share
 * one payload parser, so a payload is accepted whole before anything is written.
 */
#include "online/codes.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/keys.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "platform/split.h"

namespace tormalune {
namespace {

using Json = nlohmann::json;

// The member pointer lets one row serve both the reading of a version and its later lookup. A new
// edition needs its row at the same position as its name in kGameTypes, or the assertion below
// stops the build.
struct Edition {
  std::string_view game_type;
  const char* field_name;
  std::string GameInfo::*field;
};

constexpr Edition kEditions[] = {
    {"Production", "Game_Version", &GameInfo::Game_Version},
    {"Beta", "Beta_Version", &GameInfo::Beta_Version},
    {"GoogleFree", "GoogleFree_Version", &GameInfo::GoogleFree_Version},
    {"Apple", "Apple_Version", &GameInfo::Apple_Version},
    {"AppleFree", "AppleFree_Version", &GameInfo::AppleFree_Version},
};
// A settings file may name only these.
static_assert(std::ranges::equal(kEditions, kGameTypes, {}, &Edition::game_type));

struct Grant {
  // A view into the payload, so the payload must outlive the grant.
  std::string_view key;
  int amount;
};

// "A#5*B#2*" gives two grants, the empty piece after the last star being skipped. One bad entry,
// such as "A#x" or "#5", rejects the whole payload.
std::optional<std::vector<Grant>> ParseGrants(std::string_view payload) {
  std::vector<Grant> grants;
  for (const std::string_view entry : SplitAt(payload, '*')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> fields = SplitAt(entry, '#');
    const std::optional<int> amount = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
    if (!amount || fields[0].empty()) return std::nullopt;
    grants.push_back({fields[0], *amount});
  }
  return grants;
}

// Adding in long long keeps the sum of two ints from overflowing before the clamp: 2147483647 plus
// 1 stays 2147483647.
int SumWithinLimits(long long value, long long amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(value + amount, Limits::min(), Limits::max()));
}

}  // namespace

// A missing field takes its default, while one of the wrong type throws and ends in nullopt like
// malformed text.
std::optional<CodeRecord> CodeRecord::FromJson(std::string_view json) try {
  const Json record = Json::parse(json);
  return CodeRecord{record.value("CODE", ""), record.value("ONLY_YN", "") == "Y", record.value("DEV_DATA", "")};
} catch (const Json::exception&) {
  return std::nullopt;
}

CouponOutcome CheckCoupon(const Store& store, const CodeRecord& coupon) {
  const std::string used = keys::UsedCouponCode().Get(store);
  // Commas around both sides make whole codes match: with ",ABC" stored, ",AB," is not found.
  if (("," + used + ",").find("," + coupon.CODE + ",") != std::string::npos) return CouponOutcome::AlreadyUsed;
  return ParseGrants(coupon.DEV_DATA) ? CouponOutcome::Redeemed : CouponOutcome::Broken;
}

CouponOutcome RedeemCoupon(Store& store, const CodeRecord& coupon) {
  // Redeemed from the check means the coupon can be redeemed; nothing has been written yet.
  if (const CouponOutcome outcome = CheckCoupon(store, coupon); outcome != CouponOutcome::Redeemed) return outcome;
  keys::UsedCouponCode().Set(store, keys::UsedCouponCode().Get(store) + "," + coupon.CODE);
  const std::vector<Grant> grants = ParseGrants(coupon.DEV_DATA).value();
  // The stored value is read anew for each grant, so two grants of one key add up.
  for (const auto& [key, amount] : grants) store.SetInt(key, SumWithinLimits(store.GetInt(key), amount));
  return CouponOutcome::Redeemed;
}

std::optional<GameInfo> GameInfo::FromJson(std::string_view json) try {
  const Json record = Json::parse(json);
  GameInfo info;
  for (const Edition& edition : kEditions) info.*edition.field = record.value(edition.field_name, "");
  return info;
} catch (const Json::exception&) {
  return std::nullopt;
}

std::optional<VersionStatus> CompareVersion(const GameInfo& info, std::string_view game_type, int game_version) {
  const auto edition = std::ranges::find(kEditions, game_type, &Edition::game_type);
  const std::optional<int> newest = edition == std::end(kEditions) ? std::nullopt : ParseInt(info.*edition->field);
  if (!newest) return std::nullopt;
  // Zero is tested before the comparison, which would otherwise call it Current for a game version
  // of 0 or more.
  if (*newest == 0) return VersionStatus::Suspended;
  return *newest > game_version ? VersionStatus::UpdateAvailable : VersionStatus::Current;
}

// The text is split at commas, not parsed, so pieces keep their quotes and brackets. They are
// copied, so the list can outlive the text.
BanList ParseBanList(std::string_view json) {
  const std::vector<std::string_view> pieces = SplitAt(json, ',');
  return {pieces.begin(), pieces.end()};
}

bool IsBanned(const BanList& ban_list, std::string_view id) {
  return std::ranges::any_of(ban_list, [id](const std::string& piece) { return piece.find(id) != std::string::npos; });
}

}  // namespace tormalune
