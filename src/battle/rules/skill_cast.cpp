/*
 * Turns one use of a skill into a SkillCast that holds all its hits need to know. The code, level,
 * duration and amount are copied from the catalogue values, KindOf sorts the skill by looking it
 * up in two lists, and AmountsOf works out the ailments from the skill, the user's tribe and
 * buffs, and the held artifacts. All of it is read once, when the cast is made, so a buff gained
 * or lost later does not change the amounts of a cast already under way.
 */
#include "battle/rules/skill_cast.h"

#include <algorithm>

namespace tormalune {
namespace {

using enum SkillCode;

// Every active skill that is in neither of these two lists strikes with a weapon.
constexpr SkillCode kMagicAttacks[] = {
    BlackMage_BloodBomb,  BlackMage_HeartBreak, BlackMage_PoisonSnake, BlackMage_ManyPoison, BlackMage_PoisonSpit,
    BlackMage_BloodSpear, GreatSworder_Cyclone, Shaman_IceFlame,       Shaman_Flame,         Shaman_ElecBall,
    Shaman_Orbital,       Axer_ThunderBreak,    Spearer_MagicSpear};

// An active skill that strikes nobody has to be entered here. If it is forgotten, nothing fails to
// compile: KindOf quietly takes it for a WeaponAttack.
constexpr SkillCode kSupportSkills[] = {Archer_MultyArrow,
                                        Archer_SelfSPDUp,
                                        Archer_TargetArrow,
                                        Axer_AllRageBomb,
                                        Axer_AngerToBlood,
                                        Axer_Immortality,
                                        Axer_RageBomb,
                                        BlackMage_DemonContract,
                                        GreatSworder_LastPower,
                                        GreatSworder_OverPower,
                                        GreatSworder_SelfATKUp,
                                        Gunner_AllCriticalUp,
                                        Gunner_ReadyContinueShot,
                                        Hammerer_ElecAbsorption,
                                        Hammerer_ElecWeapon,
                                        Shaman_BloodLust,
                                        Shaman_FloorBuffBlue,
                                        Shaman_FloorBuffGreen,
                                        Shaman_FloorBuffRed,
                                        ShieldSworder_CrystalShield,
                                        ShieldSworder_InvinShield,
                                        ShieldSworder_ProtectShield,
                                        Sworder_ComboSword,
                                        Sworder_NextCritical,
                                        Thief_FireWeapon,
                                        Thief_IceWeapon,
                                        Thief_PoisonWeapon,
                                        Thief_TargetDagger,
                                        WhiteMage_AllCleaning,
                                        WhiteMage_AllRegUp,
                                        WhiteMage_AllRegenEnergy,
                                        WhiteMage_AngelContract,
                                        WhiteMage_OneCleaning,
                                        WhiteMage_OneRegenEnergy,
                                        WhiteMage_SacrificeHeal};

// The order of the tests matters: the exclusions come first, then the magic list, then the support
// list, and what is left is a weapon attack. A code entered in both lists would count as
// MagicAttack.
AttackKind KindOf(const SkillValues& skill) {
  // ShieldSworder_RoateShield is active but gets no attack kind. Without this exception it would
  // be in neither list and fall through to WeaponAttack.
  if (skill.APType != SkillKind::Active || skill.Code == ShieldSworder_RoateShield) return AttackKind::None;
  if (std::ranges::count(kMagicAttacks, skill.Code) > 0) return AttackKind::MagicAttack;
  if (std::ranges::count(kSupportSkills, skill.Code) > 0) return AttackKind::Magic;
  return AttackKind::WeaponAttack;
}

// A missing buff counts as 0, so AmountsOf can fill in an ailment that hangs on a buff without
// first asking whether the user has it.
float AmountOf(const Fighter& user, SkillCode code) {
  const Buff* buff = user.FindBuff(code);
  return buff ? buff->Amount : 0;
}

// Puts the whole duration on a single ailment picked by the tribe passed in, which AmountsOf takes
// from the user and not from the foe. A tribe without a case gets no ailment.
StatusAmounts TribeAilment(UnitTribe tribe, float seconds) {
  switch (tribe) {
    case UnitTribe::Human: return {.Fire = seconds};
    case UnitTribe::Vampire: return {.Bleeding = seconds};
    case UnitTribe::Undead: return {.Poison = seconds};
    case UnitTribe::Dragon:
    case UnitTribe::Other: return {.Freezing = seconds};
    default: return {};
  }
}

// The fields do not share a unit. Most take the skill's duration in seconds, Blood is a share of
// the user's Max_HP, Push is a small whole number, and some cases take the Amount of a buff
// instead of the duration. A skill without a case carries no ailment, so a new one needs a case
// here before its hits can lay anything.
StatusAmounts AmountsOf(const SkillValues& skill, const Fighter& user, HeldArtifacts held) {
  const float seconds = skill.Duration;
  switch (skill.Code) {
    case Archer_IceArrow:
    case Shaman_IceFlame: return {.Freezing = seconds};
    case Archer_FireArrow:
    case Shaman_Flame: return {.Fire = seconds};
    case Archer_BloodArrow:
    // The share is 10% plus 1% for each level: at level 5 with a Max_HP of 200 it is 0.15 * 200 =
    // 30.
    case Sworder_BloodSlash: return {.Blood = user.Max_HP * (static_cast<float>(skill.LV) * 0.01f + 0.1f)};
    case BlackMage_ManyPoison:
    case BlackMage_PoisonSpit: return {.Poison = seconds};
    case Spearer_BleedingSting:
    case Thief_BleedingSting:
    case BlackMage_BloodSpear: return {.Bleeding = seconds};
    case Axer_EarthQuake:
    case GreatSworder_EarthQuake:
    case ShieldSworder_ShieldStun: return {.Stun = seconds};
    case Sworder_TripleElecSlash:
    case Shaman_ElecBall:
    case Shaman_Orbital:
    case Axer_ThunderBreak: return {.Elec = seconds};
    // All four codes give the same result for the same user, because the tribe decides and not the
    // code.
    case Spearer_BigSlash_Bleeding:
    case Spearer_BigSlash_Fire:
    case Spearer_BigSlash_Freezing:
    case Spearer_BigSlash_Poison: return TribeAilment(user.Tribe, seconds);
    case Spearer_MagicSpear:
      // The two buffs are read independently, so a user with both lays both ailments with one
      // throw, and a user with neither lays none. The skill's own duration plays no part.
      return {.Freezing = AmountOf(user, Spearer_IceMagicSpear), .Fire = AmountOf(user, Spearer_FireMagicSpear)};
    case Gunner_GunShot1:
    case Gunner_GunShot3:
    case Gunner_GunShot10:
    // With the artifact the bullets freeze for a fixed 1, whatever the duration of the skill that
    // fires them.
    case Gunner_ContinueShot: return {.Freezing = held.Unlisted("IceBullet") ? 1.0f : 0.0f};
    case Hammerer_Slash:
    case Hammerer_Combo:
    case Hammerer_WeaponBreak:
    case Hammerer_LastAttack: return {.Elec = AmountOf(user, Hammerer_ElecWeapon)};
    case Hammerer_Push:
      // Two buffs work separately here: Hammerer_UpgradePush brings the stun and raises the push
      // from 1 to 2, while Hammerer_ElecWeapon brings the shock, as it does for the other hammer
      // blows.
      return {.Stun = AmountOf(user, Hammerer_UpgradePush),
              .Elec = AmountOf(user, Hammerer_ElecWeapon),
              .Push = user.HasBuff(Hammerer_UpgradePush) ? 2 : 1};
    case ShieldSworder_ShockWave: return {.Push = 2};
    default: return {};
  }
}

}  // namespace

// SlotNo is not filled in here and keeps its default of 0, so a cast from a player's slot needs it
// set afterwards.
SkillCast SetSkillType(const SkillValues& skill, const Fighter& user, HeldArtifacts held) {
  return {.Code = skill.Code,
          .LV = skill.LV,
          .Duration = skill.Duration,
          .Amount = skill.Amount,
          .kind = KindOf(skill),
          .amounts = AmountsOf(skill, user, held)};
}

}  // namespace tormalune
