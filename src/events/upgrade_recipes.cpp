/*
 * Looks up upgrade events in one fixed table. An event code leads to its recipe, and the recipe's
 * challenger then tells whether the event is a battle, so a new row serves both lookups.
 */
#include "events/upgrade_recipes.h"

#include <algorithm>

namespace tormalune {
namespace {

using Event = MapEventCode;
using enum ArtifactCode;

// A row has either a picture or a challenger: the rows that name a tribe give "" as their picture,
// and the others leave `challenger` at `None`. That default is what keeps them out of
// `IsBattleEvent`.
constexpr UpgradeRecipe kRecipes[] = {
    {Event::PipeUpgrade, Pipe1, None, Pipe2, "Event_Manager_95", "PipeUpgrade"},
    {Event::FeatherUpgrade, Feather1, Feather2, ThreepleFeather, "Event_Manager_97", "FeatherUpgrade"},
    {Event::SkillReFillGemUpgrade, SkillReFillGem1, DefenceKit, SkillReFillGem2, "Event_Manager_102",
     "SkillReFillGemUpgrade"},
    {Event::ElecGlovesUpgrade, ElecGloves, ElecLine, ElecGloves_2, "Event_Manager_100", "ElecGlovesUpgrade"},
    {Event::BleedingRingUpgrade, BleedingStone, EmptyRing, BleedingHealRing, "Event_Manager_101", "RingUpgrade"},
    {Event::PoisonRingUpgrade, PoisonStone, EmptyRing, PoisonHealRing, "Event_Manager_101", "RingUpgrade"},
    {Event::ManaShieldPendantUpgrade, ManaShieldStone, EmptyPendant, ManaShieldPendant, "Event_Manager_101",
     "RingUpgrade"},
    {Event::DoublePendantUpgrade, HPPendant, DamagePendant, DoublePendant, "Event_Manager_101", "RingUpgrade"},
    {Event::DragonMolarUpgrade, DragonMolar, None, DragonHornNeck, "Event_Manager_107", "", UnitTribe::Dragon},
    {Event::DangerHPPotionUpgrade, DangerHPPotion, None, HPPotion, "Event_Manager_115", "", UnitTribe::Vampire},
    {Event::ExitUnderAttackUpgrade, ExitUnderAttack1, None, ExitUnderAttack2, "Event_Manager_109", "",
     UnitTribe::Undead},
};

}  // namespace

const UpgradeRecipe* FindUpgradeRecipe(MapEventCode code) {
  const auto* found = std::ranges::find(kRecipes, code, &UpgradeRecipe::code);
  // The pointer leads into the static table, so it stays valid and the caller must not free it.
  return found == std::end(kRecipes) ? nullptr : found;
}

bool IsBattleEvent(MapEventCode code) {
  const UpgradeRecipe* recipe = FindUpgradeRecipe(code);
  // The duel has no row, so it is named here; the null check comes first because most other codes
  // may find no recipe.
  return code == MapEventCode::OneVsOne || (recipe && recipe->challenger != UnitTribe::None);
}

}  // namespace tormalune
