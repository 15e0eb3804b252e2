/*
 * Builds the party's token and moves it over the map. MakeUnitDoll creates the nodes that the
 * other methods use without checking. The token hangs in the holder of a cell: PlaceOn jumps to
 * one, while StepTo slides towards one and Settle puts it into the cell named by the shared
 * Doll_Position. Floating texts live in a separate node on the map screen, and are cleared
 * whenever the position changes.
 */
#include "stage/party_doll.h"

#include <algorithm>

#include "appearance/figure.h"
#include "battle/view/damage_value_manager.h"
#include "content/artifacts.h"
#include "content/colors.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "map/map_enemy.h"
#include "shell/speech_bubble.h"
#include "shell/ui/basics.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kFigureScale = kMapFigureScale * 1.23f;
constexpr Vec2 kFeet{0, -20};
/// Texts rise from under the feet, since the room over the head belongs to the speech bubble.
constexpr Vec2 kTextOrigin{0, -88};
/// Leaves a long text room beside the edge of the window.
constexpr float kOutermostTextX = 470;
constexpr float kWalkSpeed = 3;

}  // namespace

PartyDoll::PartyDoll(Stage_Manager_Cntr& stage) : StageConcern(stage) {}

// Defined here because the header only declares FloatingTextStack, and unique_ptr needs the
// complete type to destroy it.
PartyDoll::~PartyDoll() = default;

void PartyDoll::MakeUnitDoll(MapCell cell) {
  Unit_Doll = &stage_.map.CellHolder(cell).Add("Unit_Doll");
  ui::AddGlow(*Unit_Doll, "Light", {}, {320, 230}, ui::kGold.WithAlpha(0.3f));
  ui::AddImage(*Unit_Doll, "Ring", {.at = kFeet, .sprite = "Sprite/Map/Floor/Ring"});

  UnitForDoll = &Unit_Doll->Add<Figure>("UnitForDoll");
  UnitForDoll->position = kFeet;
  UnitForDoll->scale = {kFigureScale, kFigureScale};
  UnitForDoll->ShadowOnOff(false);
  const int leader = keys::PositionUnitNo(1).Get(store());
  // With no unit in the first position the figure is only hidden, so that later calls for
  // animation or facing still have a node to work on.
  if (UnitKeys(leader).InUse(store())) {
    UnitForDoll->Dress(leader);
  } else {
    UnitForDoll->Hide();
  }

  bubble_ = &Unit_Doll->Add<SpeechBubble>("ChatBubble");
  // The bubble sits at the top of the head: the feet plus the figure's height at its map scale.
  bubble_->position = kFeet + Vec2{0, Figure::kHeight * kFigureScale};
  text_holder_ = &stage_.map.Screen_Map().Add("DamageValue");
  // Comes last, since PlaceOn clears the text holder and moves the token, which must both exist by
  // then.
  PlaceOn(cell);
}

void PartyDoll::PlaceOn(MapCell cell) {
  ClearTexts();
  stage_.Doll_Position = cell;
  Settle();
  // A slide still running would pull the token away again, so it is stopped before the token is
  // centred in its cell.
  tween::Kill(*Unit_Doll);
  Unit_Doll->position = {};
}

void PartyDoll::Lift() { Unit_Doll->SetParent(stage_.map.Screen_Map()); }

void PartyDoll::StepTo(MapCell cell, float seconds) {
  ClearTexts();
  // Compared before Doll_Position is overwritten, as afterwards both rows would be the same.
  const bool towards_the_front = cell.row > stage_.Doll_Position.row;
  stage_.Doll_Position = cell;
  // Rows are drawn from the back, so on the way forward it stays in the old one until it has arrived.
  if (!towards_the_front) Settle();
  tween::MoveTo(*Unit_Doll, stage_.map.CellHolder(cell).WorldPosition(), seconds);
  UnitForDoll->PlayAnimation("work", kWalkSpeed, true);
}

void PartyDoll::Settle() { Unit_Doll->SetParent(stage_.map.CellHolder(stage_.Doll_Position)); }

void PartyDoll::Stand() { UnitForDoll->PlayAnimation("stand", 1, true); }

void PartyDoll::TurnTowards(MapCell cell) {
  const int columns = cell.column - stage_.Doll_Position.column;
  // A cell in a higher column turns the figure the way the player's side faces, a lower one the
  // way the enemies do.
  if (columns != 0) UnitForDoll->FaceAs(columns > 0 ? Side::Player : Side::Enemy);
}

void PartyDoll::Say(std::string_view text) { system().Remark(*bubble_, text); }

void PartyDoll::SayFor(std::string_view text, float seconds) {
  system().CloseAllSystemMessage();
  bubble_->Say(text, seconds);
}

void PartyDoll::FloatText(std::string text, Color color) {
  Vec2 at = stage_.map.CellHolder(stage_.Doll_Position).WorldPosition() + kTextOrigin;
  // Near the edge the text is moved inwards: a cell at x 600 has its text at 470, one at -600 at
  // -470.
  at.x = std::clamp(at.x, -kOutermostTextX, kOutermostTextX);
  texts_->CallTextDamageValue(std::move(text), color, *text_holder_, at);
}

void PartyDoll::ClearTexts() {
  text_holder_->DestroyChildren();
  // A new stack starts again at the origin instead of above the texts just destroyed.
  texts_ = std::make_unique<FloatingTextStack>(stage_.battle.damage_values());
}

void PartyDoll::FloatNotice(std::string_view key, Color color) { FloatText("[" + getText(key) + "]", color); }

void PartyDoll::ArtifactDamageValue(ArtifactCode code) {
  FloatText("[" + ArtifactName(lang(), code) + "]", Common::getDamageValueColor(ColorKind::Artifact));
}

}  // namespace tormalune
