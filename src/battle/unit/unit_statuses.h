#pragma once

#include <optional>

#include "battle/rules/hit_rules.h"
#include "content/colors.h"

namespace tormalune {

class Unit_Cntr;
struct BonePin;
struct EffectRequest;

/// What a hit can do to a unit besides damage. Amounts are seconds. The fallen are left alone.
class UnitStatuses {
 public:
  explicit UnitStatuses(Unit_Cntr& unit) : unit_(unit) {}

  /// All that a hit carries, in turn, with the gas charges that it sets off.
  void Apply(const StatusAmounts& amounts);

  // Each of these may be blocked by an artifact or resisted.
  void Stun(float seconds);
  void Freezing(float seconds);
  void Fire(float seconds);
  void Poison(float seconds);
  void Bleeding(float seconds);
  void Elec(float seconds);
  /// One or two slots back.
  void Push(int slots);
  /// Cannot be resisted.
  void Tired(float seconds);

  // One second of poison or bleeding. Neither kills: at 1 HP it ends.
  void PoisonDo() { SufferSecondOf(UnitStatus::Poison); }
  void BleedingDo() { SufferSecondOf(UnitStatus::Bleeding); }

  // Each bursts that charge, if the unit carries it and has HP left.
  void BloodGasDo();
  void IceGasDo();
  void FireGasDo();

  /// `attacker`, who may be null, draws HP or action points from this unit, which loses nothing more by it.
  void SuckedBlood(float amount, Unit_Cntr* attacker);
  void SuckedBehavior(int amount, Unit_Cntr* attacker, bool show_number);

 private:
  /// The seconds for which an ailment lands; nothing when it does not.
  std::optional<float> Afflict(UnitStatus status, float seconds);
  bool Resists(Stat resistance, ColorKind color);
  void ShowMark(const EffectRequest& request, const BonePin& pin);
  void Lay(UnitStatus status, float seconds);
  void SufferSecondOf(UnitStatus status);
  void Craze(ArtifactCode mushroom, float seconds);
  void Burst(BuffCode charge, float hp_share, Color color);
  void SuckBlood(float amount);
  void SuckBehavior(int amount, bool show_number);
  void ShowDrawnIn(Color color);
  void ShowDrawnOut(Color color);

  Unit_Cntr& unit_;
};

}  // namespace tormalune
