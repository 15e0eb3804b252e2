#include "app/title_scene.h"

#include <array>

#include "appearance/figure.h"

namespace tormalune {
namespace {

struct TitleFigure {
  UnitSkinType skin_type;
  Vec2 feet;
  float pixels_per_unit;
};

// One of each tribe, from the back to the front.
constexpr auto kTitleFigures = std::to_array<TitleFigure>({
    {{UnitTribe::Undead, UnitClass::Archer}, {-470, -248}, 39},
    {{UnitTribe::Dragon, UnitClass::Spearer}, {470, -248}, 39},
    {{UnitTribe::Human, UnitClass::Sworder}, {-250, -280}, 44},
    {{UnitTribe::Vampire, UnitClass::BlackMage}, {250, -280}, 44},
});

void AddTitleFigure(Node& stage, const TitleFigure& placement) {
  Node& stand = stage.Add(ToString(placement.skin_type));
  stand.position = placement.feet;
  stand.scale = Vec2{1, 1} * placement.pixels_per_unit;
  Figure& figure = stand.Add<Figure>("Figure");
  figure.SkinCombine(placement.skin_type);
  figure.ChangeWeapon();
  figure.FaceAs(placement.feet.x < 0 ? Side::Player : Side::Enemy);
  figure.LoopOutOfStep(RestingAnimation(figure.Class, true));
}

}  // namespace

TitleScene::TitleScene(Game& game) : ShellScene(game.services(), "Title"), title_(*this, shell()) {
  for (const TitleFigure& placement : kTitleFigures) AddTitleFigure(title_.stage(), placement);
}

void TitleScene::Start() { title_.Start(); }

}  // namespace tormalune
