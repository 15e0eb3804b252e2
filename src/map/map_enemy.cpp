#include "map/map_enemy.h"

#include "appearance/figure.h"
#include "shell/ui/basics.h"

namespace tormalune {
namespace {

constexpr Vec2 kFeet{0, -14};
/// To one side, where the head of an enemy in the next row does not hide it.
constexpr Vec2 kPowerLabel{24, -30};

}  // namespace

MapEnemy::MapEnemy(Scene& scene, std::string name, const EnemyDetail& enemy)
    : Node(scene, std::move(name)), EnemyPower(enemy.EnemyPower) {
  ui::AddImage(*this, "Circle", {.at = kFeet, .sprite = "Sprite/Map/Floor/Circle"});

  body_ = &Add<Figure>("Body");
  body_->position = kFeet;
  body_->scale = {kMapFigureScale, kMapFigureScale};
  body_->SkinCombine(enemy.SkinType);
  body_->Class = enemy.Class;
  body_->ChangeWeapon(enemy.FrontWeaponCode, enemy.BackWeaponCode);
  body_->ShadowOnOff(false);
  body_->FaceAs(Side::Enemy);
  const bool starred_weapon = enemy.FrontWeaponCode.no > kAttackPictureCount;
  body_->LoopOutOfStep(starred_weapon ? "stand_a" : "stand");

  auto& power = ui::AddImage(*this, "Power", {.at = kPowerLabel, .sprite = "Sprite/Map/Floor/Power"});
  label_ = &ui::AddText(power, "Txt", {.at = {13, 0}, .style = ui::kOnArt, .color = kWhite});
}

void MapEnemy::ShowPower(bool known) { label_->SetText(known ? std::to_string(EnemyPower) : "?"); }

void MapEnemy::SetFrozen(bool frozen) { body_->skeleton().SetFrozen(frozen); }

}  // namespace tormalune
