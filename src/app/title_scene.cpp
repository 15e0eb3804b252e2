/*
 * Sets up the title screen with four posed figures on the title's stage and links the title with
 * the online services. The links and figures are made in the constructor, so they are in place
 * when Start runs.
 */
#include "app/title_scene.h"

#include <array>

#include "appearance/figure.h"

namespace tormalune {
namespace {

// The weapon codes are passed to ChangeWeapon as they are; figures with nothing in back_weapon
// have an empty code there.
struct TitleFigure {
  UnitSkinType skin_type;
  WeaponCode front_weapon;
  WeaponCode back_weapon;
  Vec2 feet;
  float pixels_per_unit;
};

// One of each tribe, from the back to the front.
constexpr auto kTitleFigures = std::to_array<TitleFigure>({
    {{UnitTribe::Undead, UnitClass::Archer}, {WeaponType::Bow, 29}, {WeaponType::Arrow, 27}, {-486, -256}, 39},
    {{UnitTribe::Dragon, UnitClass::Spearer}, {WeaponType::Spear, 58}, {}, {492, -256}, 39},
    {{UnitTribe::Human, UnitClass::Sworder}, {WeaponType::Sword, 22}, {WeaponType::Sword, 19}, {-236, -290}, 44},
    {{UnitTribe::Vampire, UnitClass::BlackMage}, {WeaponType::Staff, 46}, {}, {250, -290}, 44},
});

// Position and scale go on a parent node, so the figure below it keeps its own units. At 39 pixels
// per unit, a figure 2 units high covers 78.
void AddTitleFigure(Node& stage, const TitleFigure& placement) {
  Node& stand = stage.Add(ToString(placement.skin_type));
  stand.position = placement.feet;
  stand.scale = Vec2{1, 1} * placement.pixels_per_unit;
  Figure& figure = stand.Add<Figure>("Figure");
  figure.SkinCombine(placement.skin_type);
  figure.ChangeWeapon(placement.front_weapon, placement.back_weapon);
  // The sign of x picks the facing: -486 faces as the player's side, 492 as the enemy's.
  figure.FaceAs(placement.feet.x < 0 ? Side::Player : Side::Enemy);
  figure.LoopOutOfStep(RestingAnimation(figure.Class, true));
}

}  // namespace

TitleScene::TitleScene(Game& game)
    : ShellScene(game.services(), "Title"), title_(*this, shell()), online_(shell(), game.cloud()) {
  title_.Connect(online_);
  online_.game_service.GameStart = [this] { title_.GameStart(); };
  for (const TitleFigure& placement : kTitleFigures) AddTitleFigure(title_.stage(), placement);
}

void TitleScene::Start() { title_.Start(); }

}  // namespace tormalune
