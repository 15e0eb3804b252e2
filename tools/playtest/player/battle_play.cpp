#include <array>

#include "battle/unit/unit_cntr.h"
#include "battle/view/skill_menu.h"
#include "platform/format.h"
#include "playtest/player/player.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

using enum SkillCode;

// Skills with a price or a purpose that this player does not weigh.
constexpr std::array kUnused = {WhiteMage_AngelContract,  BlackMage_DemonContract, GreatSworder_LastPower,
                                Gunner_ReadyContinueShot, Hammerer_ElecAbsorption, Shaman_FloorBuffRed,
                                Shaman_FloorBuffBlue,     Shaman_FloorBuffGreen,   WhiteMage_OneCleaning,
                                WhiteMage_AllCleaning,    WhiteMage_AllRegUp};
constexpr std::array kHeals = {WhiteMage_OneRegenEnergy, WhiteMage_AllRegenEnergy, WhiteMage_SacrificeHeal};
constexpr float kHurtShare = 0.6f;
// Skills that run out are kept for enemies that would outlast this many plain blows.
constexpr float kBlowsOfAHardFight = 12;

template <typename Codes>
bool IsOneOf(SkillCode code, const Codes& codes) {
  return std::ranges::find(codes, code) != codes.end();
}

std::vector<Unit_Cntr*> Living(BattleSide& side) {
  std::vector<Unit_Cntr*> units = side.Units();
  std::erase_if(units, [](const Unit_Cntr* unit) { return unit->Die_Status; });
  return units;
}

float HealthShare(const Unit_Cntr* unit) { return unit->HP / unit->Max_HP; }

// How much the player wants to use a skill now; 0 for not at all.
int Appeal(Unit_Cntr& unit, const SkillSlot& slot) {
  if (slot.APType != SkillKind::Active || IsOneOf(slot.Code, kUnused) || !unit.skills.CanUse(slot)) return 0;
  if (IsOneOf(slot.Code, kHeals)) {
    const auto needs_it = [&slot](const Unit_Cntr* ally) {
      return HealthShare(ally) < kHurtShare && !ally->HasBuff(slot.Code);
    };
    return std::ranges::any_of(Living(unit.allies()), needs_it) ? 20 : 0;
  }

  float enemy_health = 0;
  const std::vector<Unit_Cntr*> foes = Living(unit.foes());
  for (const Unit_Cntr* foe : foes) enemy_health += foe->HP;
  if (slot.MaxCount != kUnlimitedUses && enemy_health < unit.Damage * kBlowsOfAHardFight) return 0;
  switch (SkillValuesAt(slot.Code, slot.LV).Area) {
    case SkillArea::Front: return 2 + slot.NeedBehavior;
    case SkillArea::Enemies: return foes.size() > 1 ? 3 + slot.NeedBehavior : 1;
    case SkillArea::Self: return unit.HasBuff(slot.Code) || unit.Behavior < slot.NeedBehavior + 3 ? 0 : 10;
    default: return unit.HasBuff(slot.Code) ? 0 : 1;
  }
}

// The number of the unit's most appealing slot; 0 for none.
int BestSlot(Unit_Cntr& unit) {
  if (unit.skills.IsBusy()) return 0;
  int best = 0;
  int best_appeal = 0;
  for (int slot_no = 1; slot_no <= kSkillSlotCount; ++slot_no) {
    if (const int appeal = Appeal(unit, unit.skills.Slot(slot_no)); appeal > best_appeal) {
      best = slot_no;
      best_appeal = appeal;
    }
  }
  return best;
}

bool TapUnit(Playtest& game, const Unit_Cntr& unit) { return game.TryTap(unit.name() + "/Btn_Unit"); }

// Of those who wear a target mark: the ally who is worst off, or the enemy who is best off.
bool ChooseTarget(Playtest& game, Battle_Manager_Cntr& battle) {
  for (const Side side : {Side::Player, Side::Enemy}) {
    std::vector<Unit_Cntr*> marked = Living(battle.side(side));
    std::erase_if(marked, [](const Unit_Cntr* unit) { return !unit->Find("MainCanvas/Img_Target")->IsShown(); });
    if (marked.empty()) continue;
    std::ranges::stable_sort(marked, {}, HealthShare);
    return TapUnit(game, side == Side::Player ? *marked.front() : *marked.back());
  }
  return false;
}

}  // namespace

void PlayBattle(Playtest& game, Stage_Manager_Cntr& stage) {
  Battle_Manager_Cntr& battle = stage.battle;
  if (ChooseTarget(game, battle)) return;
  Unit_Cntr* chosen = battle.skill_menu().SkillMenuUnit();
  if (const int slot_no = chosen && !chosen->Die_Status ? BestSlot(*chosen) : 0) {
    if (game.TryTap(Format("Skill/Skill_{0}", slot_no))) return;
    if (game.IsShown("Screen_UnitSkill")) return;  // The menu is still sliding in.
  }

  std::vector<Unit_Cntr*> ready = Living(battle.party());
  std::erase_if(ready, [](Unit_Cntr* unit) { return BestSlot(*unit) == 0; });
  if (!ready.empty()) TapUnit(game, **std::ranges::max_element(ready, {}, &Unit_Cntr::Behavior));
}

}  // namespace tormalune
