/*
 * Keeps a unit's buffs in step in two places: the held_buffs list, which the rules read, and a row
 * of icons, which carries the time left. AddBuff and RemoveBuff change both and then call
 * CheckBuff, which works out the unit's stats again from what is held. Ending a buff also runs
 * Undo, which takes back its looks and sets off what its end causes. Between battles
 * RemoveBattleBuffs sorts out what stays, and stage buffs can be saved and restored with their
 * remaining time.
 */
#include "battle/unit/unit_buffs.h"

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/buff_icon.h"
#include "battle/view/skill_menu.h"
#include "core/keys.h"

namespace tormalune {
namespace {

using enum SkillCode;

constexpr float kOverPowerTiredSeconds = 10;

/// The effects that a unit wears for as long as it holds a buff.
constexpr std::pair<BuffCode, std::string_view> kLastingEffects[] = {
    {UnitStatus::Stun, "Ani_Confusion"},
    {UnitStatus::Poison, "Ani_Poison"},
    {UnitStatus::Bleeding, "Ani_Bleeding2"},
    {UnitStatus::Fire, "Ani_Fire"},
    {UnitStatus::Elec, "Ani_Elec"},
    {ShieldSworder_ProtectShield, "Ani_ProtectShield"},
    {ShieldSworder_InvinShield, "Ani_InvinShield"},
    {ShieldSworder_CrystalShield, "Ani_CrystalShield"},
    {WhiteMage_AngelContract, "Ani_AngelWing"},
    {BlackMage_DemonContract, "Ani_DemonWing"},
    {Shaman_FloorBuffGreen, "Ani_FloorBuffGreen"},
    {Shaman_FloorBuffBlue, "Ani_FloorBuffBlue"},
    {Shaman_FloorBuffRed, "Ani_FloorBuffRed"},
    {Gunner_BloodGasShot, "Ani_BloodShot"},
    {Gunner_IceGasShot, "Ani_IceShot"},
};

bool TintsWeapons(BuffCode code) {
  return code == Thief_IceWeapon || code == Thief_PoisonWeapon || code == Thief_FireWeapon ||
         code == Hammerer_ElecWeapon;
}

/// The key under which a buff's stacks are carried from battle to battle, if they are.
std::optional<IntKey> StackKeyOf(BuffCode code) {
  if (code == Gunner_WowShot) return keys::Gunner_WowShot_Stack();
  if (code == Axer_Rage) return keys::Axer_Rage_Stack();
  return std::nullopt;
}

}  // namespace

// Icons are found by node name, which must be the buff's code text. The result is null when there
// is no such icon.
BuffIcon_Cntr* UnitBuffs::IconOf(BuffCode code) const { return unit_.bars.buff_row().Find<BuffIcon_Cntr>(code.text()); }

std::vector<BuffIcon_Cntr*> UnitBuffs::Icons() const {
  std::vector<BuffIcon_Cntr*> icons;
  // The cast is unchecked, so nothing but buff icons may ever be put into this row.
  for (const auto& child : unit_.bars.buff_row().children()) icons.push_back(static_cast<BuffIcon_Cntr*>(child.get()));
  return icons;
}

std::vector<BuffCode> UnitBuffs::CodesNewestFirst() const {
  std::vector<BuffCode> codes;
  // New buffs are appended to held_buffs, so inserting at the front reverses the order. The result
  // is a copy, which lets callers remove buffs while they walk through it.
  for (const Buff& buff : unit_.held_buffs) codes.insert(codes.begin(), buff.code);
  return codes;
}

void UnitBuffs::AddBuff(const BuffRequest& request) {
  // A dead unit takes no buffs, so callers can't rely on the buff being held afterwards.
  if (unit_.Die_Status || request.code.empty()) return;
  const BuffCode code = request.code;
  const Buff* held = unit_.FindBuff(code);
  BuffIcon_Cntr* icon = held ? IconOf(code) : nullptr;
  const bool always_renews = Common::CheckStackBuff(code.text()) || code == ShieldSworder_ProtectShield;
  // A shorter renewal is dropped whole, along with its level and amount: with 8 seconds left, a
  // request for 5 changes nothing. Stacking buffs and the protecting shield are exempt, as each
  // new request must reach them.
  if (icon && icon->SecondsLeft() > request.duration && !always_renews) return;

  // The count must be worked out before the erase below, which leaves the held pointer dangling.
  const int count = BuffCountAfter(request, held, unit_.store());
  std::erase_if(unit_.held_buffs, [code](const Buff& buff) { return buff.code == code; });
  // Even a renewed buff goes to the end of the list and so counts as the newest.
  unit_.held_buffs.push_back({code, request.level, count, request.color, request.amount});
  if (code == WhiteMage_AngelContract || code == BlackMage_DemonContractUp) {
    unit_.allies().AddGlobalBuff(code, request.level);
  }

  if (icon) {
    // Resistance shortens only a new ailment.
    icon->buff.duration = request.duration;
    // A renewed icon starts again from a full fill.
    icon->BuffFillAmount = 1;
    icon->BuffIconUpdate();
  } else {
    BuffRequest resisted = request;
    resisted.duration = ResistedDuration(unit_, request);
    unit_.battle().buff_icons().CallBuff(unit_, resisted);
  }
  // This comes last because the stats are worked out from held_buffs, which must already contain
  // the new entry.
  CheckBuff();
}

void UnitBuffs::AddStack(BuffCode code) {
  // Level and amount are carried over from the held buff, and BuffCountAfter decides the new
  // count. A unit without the buff gets nothing, so this can never start one.
  if (const Buff* held = unit_.FindBuff(code)) AddBuff({.code = code, .level = held->LV, .amount = held->Amount});
}

void UnitBuffs::ChangeBuffCount(BuffCode code, int change, bool remove_at_zero) {
  // The change is signed: a count of 3 with a change of -3 reaches 0, which ends the buff only if
  // remove_at_zero is set.
  if (const Buff* held = unit_.FindBuff(code)) SetBuffCount(code, held->Count + change, remove_at_zero);
}

void UnitBuffs::SetBuffCount(BuffCode code, int count, bool remove_at_zero) {
  const auto held = std::ranges::find(unit_.held_buffs, code, &Buff::code);
  if (held == unit_.held_buffs.end()) return;
  if (count == 0 && remove_at_zero) {
    RemoveBuff(code);
  } else {
    held->Count = count;
    if (BuffIcon_Cntr* icon = IconOf(code)) icon->ShowCount(count);
  }
}

void UnitBuffs::RemoveBuff(BuffCode code, bool cleansed) {
  // A passive buff that is no team aura stays held and just loses its stacks; neither Undo nor the
  // stat update runs for it.
  if (Common::CheckPassiveBuff(code.text()) && !IsTeamAura(code)) {
    ClearStacks(code);
    return;
  }
  if (unit_.HasBuff(code)) {
    // The entry must be gone before CheckBuff, which would otherwise count it into the stats
    // again, and for a combo buff apply its skill changes anew. Undo follows last, so that resets
    // and new statuses build on the updated state.
    std::erase_if(unit_.held_buffs, [code](const Buff& buff) { return buff.code == code; });
    if (BuffIcon_Cntr* icon = IconOf(code)) unit_.battle().buff_icons().UnCallBuffIcon(*icon);
    CheckBuff();
    Undo(code, cleansed);
  }
  // This runs even if the unit didn't hold the buff itself, so the team's entry for the code is
  // cleared too.
  unit_.allies().RemoveGlobalBuff(code);
}

void UnitBuffs::ClearStacks(BuffCode code) {
  // Passing false keeps the buff in the list at zero; with true, SetBuffCount would call
  // RemoveBuff, which comes back here for passives.
  SetBuffCount(code, 0, false);
  if (BuffIcon_Cntr* icon = IconOf(code)) icon->BuffIconUpdate();
}

void UnitBuffs::Undo(BuffCode code, bool cleansed) {
  for (const auto& [buff, effect] : kLastingEffects) {
    if (buff == code) unit_.look.TakeBackEffect(effect);
  }
  // From here on only the first matching branch runs, while the lasting effects above are taken
  // back for any code.
  if (const auto status = ParseEnum<UnitStatus>(code.text()); status != UnitStatus::None) {
    UndoStatus(status);
  } else if (TintsWeapons(code)) {
    unit_.look.figure().TintWeapons(kWhite);
  } else if (FloorBoonOf(code) != Boon::None) {
    unit_.skills.ResetNeedBehavior();
  } else if (code == GreatSworder_OverPower) {
    unit_.statuses.Tired(kOverPowerTiredSeconds);
  } else if (code == Sworder_ComboSword) {
    unit_.skills.NeedBehaviorAndCoolReset();
    unit_.battle().skill_menu().SkillMenuUpdate();
  } else if (code == BlackMage_HeartBreak && !cleansed) {
    unit_.fate.Die(unit_.foes().FindUnit(unit_.foes().ClassUnitNo(UnitClass::BlackMage)));
  }
}

void UnitBuffs::UndoStatus(UnitStatus status) {
  if (status == UnitStatus::Tired) return;
  // Stun and freezing reset the motion, while the colour is reset for the statuses other than stun
  // and electricity. Freezing therefore gets both.
  if (status == UnitStatus::Stun || status == UnitStatus::Freezing) unit_.look.ResetBattleMotion();
  if (status != UnitStatus::Stun && status != UnitStatus::Elec) unit_.look.ColorEffect(ColorKind::White);
  unit_.battle().skill_menu().UnitPortraitColorReset(unit_);
}

void UnitBuffs::Cleaning(int count) {
  std::vector<BuffCode> harmful;
  for (const BuffIcon_Cntr* icon : Icons()) {
    // Icons are taken in row order until the count is reached; a count of zero or less takes none.
    // The codes are gathered first because RemoveBuff alters the row that is being read.
    if (icon->buff.color == BuffColor::Red && std::ssize(harmful) < count) harmful.push_back(icon->buff.code);
  }
  for (const BuffCode code : harmful) RemoveBuff(code, true);
}

void UnitBuffs::CheckBuff() {
  const std::optional<int> contract_upgrade = unit_.allies().GlobalBuffLV(BlackMage_DemonContractUp);
  // The old maximum is saved because the next line overwrites it; it decides whether the bars need
  // a redraw.
  const float max_hp = unit_.Max_HP;
  // The cast limits the assignment to the UnitStats part, so the unit's other data, held_buffs
  // among them, stays untouched.
  static_cast<UnitStats&>(unit_) = BuffedStats(unit_.unitClass, unit_, contract_upgrade);
  if (unit_.Max_HP != max_hp) unit_.UpdateUI();
  // A held combo buff is applied to the skills again on each pass, whichever buff caused the
  // update.
  if (const Buff* combo = unit_.FindBuff(Sworder_ComboSword)) {
    unit_.skills.ApplyComboSword(combo->LV);
    unit_.battle().skill_menu().SkillMenuUpdate();
  }
}

void UnitBuffs::CheckPassiveSkill() {
  for (const SkillSlot& slot : unit_.skills.slots) {
    if (slot.APType != SkillKind::Passive) continue;
    const SkillValues skill = SkillValuesAt(slot.Code, slot.LV);
    const BuffRequest passive{.code = slot.Code, .level = slot.LV, .duration = skill.Duration, .amount = skill.Amount};
    if (!IsTeamAura(slot.Code)) {
      AddBuff(passive);
      continue;
    }
    // A team aura goes to each member of the party, the owner included if it belongs to it, while
    // other passives stay with the owner.
    for (Unit_Cntr* member : unit_.battle().party().Units()) member->buffs.AddBuff(passive);
  }
  RemoveBattleBuffs();
}

void UnitBuffs::RemoveBattleBuffs() {
  for (const BuffCode code : CodesNewestFirst()) {
    const Buff* held = unit_.FindBuff(code);
    // Removing one buff can change others through Undo, so each code from the copied list is
    // looked up again before use.
    if (!held) continue;
    if (const auto stack_key = StackKeyOf(code)) {
      // Buffs with a stack key keep their count and stay held; the store gets the count for the
      // next battle.
      stack_key->Set(unit_.store(), held->Count);
    } else if (Common::CheckStackBuff(code.text())) {
      ClearStacks(code);
    } else if (!Common::CheckStageBuff(code.text()) && !Common::CheckPassiveBuff(code.text())) {
      RemoveBuff(code);
    }
  }
}

void UnitBuffs::RemoveBuffAll() {
  for (const BuffCode code : CodesNewestFirst()) {
    RemoveBuff(code);
    // The stored stacks are zeroed as well, or they would outlive the buff. Passives that are no
    // team aura remain held without stacks, as RemoveBuff only clears those.
    if (const auto stack_key = StackKeyOf(code)) stack_key->Set(unit_.store(), 0);
  }
}

std::vector<StageBuffTime> UnitBuffs::StageBuffs() const {
  std::vector<StageBuffTime> times;
  for (const BuffIcon_Cntr* icon : Icons()) {
    if (!Common::CheckStageBuff(icon->buff.code.text())) continue;
    // Duration and fill are saved together, since the fill alone doesn't say how long the buff was
    // meant to last.
    times.push_back({icon->buff.code, icon->buff.duration, icon->BuffFillAmount});
  }
  return times;
}

void UnitBuffs::RestoreStageBuff(const StageBuffTime& saved) {
  AddBuff({.code = saved.code, .duration = saved.duration});
  // The fill is set after AddBuff, which starts or renews the icon. The check is needed because
  // AddBuff refuses a dead unit, and then there may be no icon to write to.
  if (unit_.HasBuff(saved.code)) IconOf(saved.code)->BuffFillAmount = saved.fill;
}

}  // namespace tormalune
