#include "core/keys.h"
#include "platform/format.h"
#include "playtest/player/player.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

using enum MapEventCode;

/// An offer that it takes when it has the coins. It walks away from all others: thieves, gambles and challenges.
struct Wish {
  MapEventCode event;
  std::string_view button;
  int least_coins;
};

constexpr Wish kWishes[] = {
    {Scroll2, "Btn_Select_1", 0},
    {WalkMerchant_1, "Btn_Select_2", 3},
    {DamageMoreBuff, "Btn_Select_1", 2},
    {DefenceMoreBuff, "Btn_Select_1", 5},
    {STRegenMoreBuff, "Btn_Select_1", 2},
    {CriticalMoreBuff, "Btn_Select_1", 5},
    {EXPMoreBuff, "Btn_Select_1", 8},
    {KeyMerchant, "Btn_Select_1/Btn", 4},
    {UpgradeRockMerchant_1, "Btn_Select_1/Btn", 6},
    {AttackMerchant_1, "Btn_Select_1/Btn", 3},
    {DefenceMerchant_1, "Btn_Select_1/Btn", 3},
    {ArtifactMerchant_1, "Btn_Select_1/Btn", 3},
    {ArtifactMerchant_2, "Btn_Select_1/Btn", 3},
    {ManaThief_3, "Btn_Select_1/Btn", 0},
    {HPThief_3, "Btn_Select_1/Btn", 0},
};

// The attack that never runs out stands first, and is the one used most.
void ChooseLevelUp(Playtest& game) {
  for (int card = 1; card <= kSkillSlotCount; ++card) {
    if (game.TryTap(Format("Btn_Select_{0}/Btn", card))) return;
  }
  game.TryTap("Screen_Event/Btn");
}

// Where there is no button for leaving, the last choice is the way out.
void Leave(Playtest& game) {
  if (game.TryTap("Screen_Event/Btn")) return;
  for (int choice = 4; choice >= 1; --choice) {
    if (game.TryTap(Format("Btn_Select_{0}", choice))) return;
  }
}

}  // namespace

void PlayEvent(Playtest& game, Stage_Manager_Cntr& stage) {
  const MapEventCode event = stage.events().DoingEventCode;
  if (event == UnitLevelUp) return ChooseLevelUp(game);

  const auto* wish = std::ranges::find(kWishes, event, &Wish::event);
  if (wish != std::end(kWishes) && keys::DungeonCoin().Get(game.store()) >= wish->least_coins &&
      game.TryTap(wish->button)) {
    // One try is all: the screen stays open after a refusal too.
    for (int popups = 0; popups < 3 && AnswerPopup(game); ++popups) {
    }
  }
  Leave(game);
}

}  // namespace tormalune
