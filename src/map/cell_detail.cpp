/*
 * Turns what stands on a map cell into its saved text and back again. MapDetailText picks the
 * writer that fits the content held, and ParseMapDetail picks a reader by which power field is
 * filled. Each reader first builds the whole detail and then tests it, so a detail that fails the
 * test comes back as an empty MapDetailInfo.
 */
#include "map/cell_detail.h"

#include <algorithm>

#include "map/saved_fields.h"

namespace tormalune {
namespace {

std::string TextOf(std::monostate) { return ""; }

std::string TextOf(const EnemyDetail& enemy) {
  return SavedFields::Join({{"Tribe", ToString(enemy.Tribe)},
                            {"Class", ToString(enemy.Class)},
                            {"SkinType", ToString(enemy.SkinType)},
                            {"FrontWeaponType", ToString(enemy.FrontWeaponCode.type)},
                            {"FrontWeaponCode", ToString(enemy.FrontWeaponCode)},
                            {"BackWeaponType", ToString(enemy.BackWeaponCode.type)},
                            {"BackWeaponCode", ToString(enemy.BackWeaponCode)},
                            {"EnemyPower", std::to_string(enemy.EnemyPower)}});
}

std::string TextOf(const EventDetail& event) {
  return SavedFields::Join(
      {{"EventCode", ToString(event.EventCode)}, {"EventPower", std::to_string(event.EventPower)}});
}

std::string TextOf(const BoxDetail& box) {
  return SavedFields::Join({{"BoxPower", std::to_string(box.BoxPower)}, {"BoxCode", ToString(box.BoxCode)}});
}

bool IsPowerUpTo(int power, int most) { return power >= 1 && power <= most; }

/// A hand with a type but no code holds the first weapon of that type.
WeaponCode ReadWeapon(const SavedFields& fields, const std::string& hand) {
  // `hand` is the prefix of the field names: "Front" reads FrontWeaponCode first and
  // FrontWeaponType second.
  const WeaponCode code = WeaponCode::Parse(fields.Text(hand + "WeaponCode"));
  return code.empty() ? WeaponCode::Parse(std::string(fields.Text(hand + "WeaponType")) + "_1") : code;
}

MapDetailInfo ReadEnemy(const SavedFields& fields) {
  const EnemyDetail enemy{.Tribe = ParseEnum<UnitTribe>(fields.Text("Tribe")),
                          .Class = ParseEnum<UnitClass>(fields.Text("Class")),
                          .SkinType = UnitSkinType::Parse(fields.Text("SkinType")),
                          .FrontWeaponCode = ReadWeapon(fields, "Front"),
                          .BackWeaponCode = ReadWeapon(fields, "Back"),
                          .EnemyPower = fields.Int("EnemyPower")};
  // Power has to be 1 to 9, so 0 or 10 gives nothing. The weapons are not part of the test: empty
  // hands do not turn an enemy down.
  const bool playable = std::ranges::count(kTribes, enemy.Tribe) > 0 && enemy.Class != UnitClass::None &&
                        !enemy.SkinType.empty() && IsPowerUpTo(enemy.EnemyPower, kMaxEnemyPower);
  return playable ? MapDetailInfo(enemy) : MapDetailInfo();
}

MapDetailInfo ReadEvent(const SavedFields& fields) {
  const EventDetail event{ParseEventCode(fields.Text("EventCode")), fields.Int("EventPower")};
  // UnitLevelUp is a code that ParseEventCode knows, yet it is refused here as a cell's content.
  const bool playable = event.EventCode != MapEventCode::None && event.EventCode != MapEventCode::UnitLevelUp &&
                        IsPowerUpTo(event.EventPower, kMaxEventPower);
  return playable ? MapDetailInfo(event) : MapDetailInfo();
}

MapDetailInfo ReadBox(const SavedFields& fields) {
  const BoxDetail box{ParseEnum<MapBoxCode>(fields.Text("BoxCode")), fields.Int("BoxPower")};
  // Weapon boxes come in grades up to kMaxItemGrade, artifact boxes in grade 1 alone: an
  // ArtifactBox of power 2 reads as nothing.
  const int best_grade = box.BoxCode == MapBoxCode::WeaponBox ? kMaxItemGrade : 1;
  const bool playable = box.BoxCode != MapBoxCode::None && IsPowerUpTo(box.BoxPower, best_grade);
  return playable ? MapDetailInfo(box) : MapDetailInfo();
}

}  // namespace

std::string MapDetailText(const MapDetailInfo& detail) {
  // A new alternative in MapDetailInfo needs its own TextOf overload above this point.
  return std::visit([](const auto& content) { return TextOf(content); }, detail);
}

MapDetailInfo ParseMapDetail(std::string_view text) {
  const SavedFields fields(text);
  // Each writer stores a power field under its own name, which is what tells the kinds apart. Text
  // with neither of these two goes to ReadBox, whose test then also decides about empty text.
  if (!fields.Text("EnemyPower").empty()) return ReadEnemy(fields);
  if (!fields.Text("EventPower").empty()) return ReadEvent(fields);
  return ReadBox(fields);
}

}  // namespace tormalune
