/*
 * Shows an enemy on the map as a figure on a circle with a power badge beside it. The constructor
 * builds the nodes and keeps pointers to those that change later; ShowPower then fills in the
 * badge and SetFrozen acts on the figure.
 */
#include "map/map_enemy.h"

#include "appearance/figure.h"
#include "shell/ui/basics.h"

namespace tormalune {
namespace {

constexpr Vec2 kFeet{0, -14};
/// To one side, where the head of an enemy in the next row does not hide it.
constexpr Vec2 kPowerLabel{39, -26};
constexpr float kBossScale = 1.2f;

/// The badge's colour for each third of the powers, and for one that is not known.
constexpr std::array kThreatColors = {Color::Hex(0x5FD068), Color::Hex(0xFFB53A), Color::Hex(0xFF5D6C)};
constexpr Color kUnknownThreatColor = Color::Hex(0x9A86D8);

Color ThreatColor(int power) {
  // Powers 1 to 3 give index 0, 4 to 6 give 1 and 7 to 9 give 2. A power outside 1 to 9 makes at()
  // throw.
  return kThreatColors.at(static_cast<std::size_t>(power - 1) * kThreatColors.size() / kMaxEnemyPower);
}

}  // namespace

MapEnemy::MapEnemy(Scene& scene, std::string name, const EnemyDetail& enemy)
    : Node(scene, std::move(name)), EnemyPower(enemy.EnemyPower) {
  // EnemyDetail has no boss flag; GetEnemyDetailInfo gives a princess skin to bosses, and that is
  // the sign used here.
  const bool boss = enemy.SkinType == UnitSkinType::Princess(enemy.Tribe);
  if (boss) ui::AddGlow(*this, "Aura", {0, 24}, {210, 210}, kThreatColors.back().WithAlpha(0.8f));
  ui::AddImage(*this, "Circle", {.at = kFeet, .sprite = "Sprite/Map/Floor/Circle"});

  body_ = &Add<Figure>("Body");
  body_->position = kFeet;
  body_->scale = Vec2{kMapFigureScale, kMapFigureScale} * (boss ? kBossScale : 1);
  body_->SkinCombine(enemy.SkinType);
  body_->Class = enemy.Class;
  body_->ChangeWeapon(enemy.FrontWeaponCode, enemy.BackWeaponCode);
  body_->ShadowOnOff(false);
  body_->FaceAs(Side::Enemy);
  // Weapon numbers above kAttackPictureCount take the other standing animation.
  const bool starred_weapon = enemy.FrontWeaponCode.no > kAttackPictureCount;
  body_->LoopOutOfStep(starred_weapon ? "stand_a" : "stand");

  auto& power = ui::AddImage(*this, "Power", {.at = kPowerLabel, .sprite = "Sprite/Map/Floor/Power_Swords"});
  shield_ = &ui::AddImage(power, "Shield", {.sprite = "Sprite/Map/Floor/Power_Shield"});
  label_ = &ui::AddText(power, "Txt", {.at = {0, 1}, .style = ui::kOnArt, .color = kWhite});
}

// The constructor sets neither number nor shield colour, so the badge needs this call before it
// tells anything.
void MapEnemy::ShowPower(bool known) {
  label_->SetText(known ? std::to_string(EnemyPower) : "?");
  shield_->color = known ? ThreatColor(EnemyPower) : kUnknownThreatColor;
}

void MapEnemy::SetFrozen(bool frozen) { body_->skeleton().SetFrozen(frozen); }

}  // namespace tormalune
