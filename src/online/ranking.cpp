#include "online/ranking.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "content/lang_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "platform/split.h"

namespace tormalune {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint64_t kLargestNumber = std::numeric_limits<int>::max();

std::string MemberField(int index, std::string_view field) { return NumberedKey("UNIT", index + 1, field); }

// Anybody who can write the file or the server may have left anything in a slot. A number that is not a whole one from
// 0 to the largest int reads as 0, and a text of another kind as empty, so that one slot cannot hide the ranking.
int WholeNumber(const Json& slot, const std::string& key) {
  const auto field = slot.find(key);
  if (field == slot.end() || !field->is_number_unsigned()) return 0;  // No number below 0 is read as unsigned.
  const std::uint64_t number = *field;
  return number <= kLargestNumber ? static_cast<int>(number) : 0;
}

std::string Text(const Json& slot, const std::string& key) {
  const auto field = slot.find(key);
  return field != slot.end() && field->is_string() ? field->get<std::string>() : "";
}

// The slot is known by where it lies, not by the CODE that was written into it, for that key goes into a path.
RankSlot ReadSlot(const Json& ranking, const std::string& key) {
  const Json& json = ranking.at(key);
  if (!json.is_object()) throw Json::type_error::create(302, "a slot is not an object", &json);
  RankSlot slot{.CODE = key, .FLOOR = WholeNumber(json, "FLOOR"), .ID = Text(json, "ID"), .Name = Text(json, "Name")};
  for (int i = 0; i < kPartySize; ++i) {
    slot.units[i] = {Text(json, MemberField(i, "_SkinType")), WholeNumber(json, MemberField(i, "_Grade"))};
  }
  return slot;
}

const RankSlot* TargetSlot(const Ranking& ranking, const std::string& id) {
  const auto own = std::find_if(ranking.rbegin(), ranking.rend(), [&](const RankSlot& slot) { return slot.ID == id; });
  if (own != ranking.rend()) return &*own;
  return ranking.empty() ? nullptr : &*std::ranges::min_element(ranking, {}, &RankSlot::FLOOR);
}

}  // namespace

std::string PlayerName(const Lang_Manager_Cntr& lang, std::string_view id, std::string_view given_name) {
  if (!given_name.empty() && given_name != id) return std::string(given_name);
  return lang.Format("Online_PlayerNo", id);
}

std::string RankSlot::ToJson() const {
  Json json{{"CODE", CODE}, {"FLOOR", FLOOR}, {"ID", ID}, {"Name", Name}};
  for (int i = 0; i < kPartySize; ++i) {
    json[MemberField(i, "_SkinType")] = units[i].SkinType;
    json[MemberField(i, "_Grade")] = units[i].Grade;
  }
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RankNodeOfLocale(std::string_view locale) {
  const std::vector<std::string_view> parts = SplitAt(locale, '_');
  if (parts[0] == "ko") return "Rank";
  if (parts[0] == "ja") return "Rank-JP";
  // A country or a script tells which Chinese it is; without either it counts as any other language.
  return parts[0] == "zh" && parts.size() > 1 ? "Rank-CH" : "Rank-EN";
}

std::optional<Ranking> ParseRanking(std::string_view json) try {
  const Json slots = Json::parse(json);
  Ranking ranking;
  for (int no = 1; no <= kRankSlotCount; ++no) ranking.push_back(ReadSlot(slots, NumberedKey("Data", no)));
  std::ranges::stable_sort(ranking, std::greater(), &RankSlot::FLOOR);
  return ranking;
} catch (const Json::exception&) {
  return std::nullopt;
}

std::optional<RankSlot> MakeRankPost(const Store& store, const Ranking& ranking) {
  RankSlot post{.FLOOR = keys::Diamond_Floor().Get(store),
                .ID = keys::SERVER_ID().Get(store),
                .Name = keys::Team_Name().Get(store)};
  const RankSlot* target = TargetSlot(ranking, post.ID);
  if (post.ID.empty() || !target || target->FLOOR >= post.FLOOR) return std::nullopt;
  post.CODE = target->CODE;
  if (post.Name.empty()) post.Name = post.ID;
  for (int i = 0; i < kPartySize; ++i) {
    const UnitKeys unit(keys::PositionUnitNo(i + 1).Get(store));
    if (!unit.InUse(store)) return std::nullopt;
    post.units[i] = {ToString(unit.SkinType().Get(store)), unit.Grade().Get(store)};
  }
  return post;
}

}  // namespace tormalune
