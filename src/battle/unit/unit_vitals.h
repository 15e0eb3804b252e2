#pragma once

#include <string_view>

namespace tormalune {

class Unit_Cntr;

/// Whether a gain of action points floats its number, and whether it is stored at once.
struct RegenOptions {
  bool show = true;
  bool save = false;
};

/// A unit's HP, stress, action points and experience. Every change redraws its bars.
class UnitVitals {
 public:
  explicit UnitVitals(Unit_Cntr& unit) : unit_(unit) {}

  /// Heals a living unit, floats the amount and stores its HP.
  void Heal(float amount, bool sound);
  /// One second of a regeneration of that level. It is not stored.
  void DotHeal(int level);
  /// Changes and stores HP, within its bounds, with no number and no death.
  void HPChange(float amount);
  /// Starts or ends the warning that HP is low, and redraws the bars.
  void CheckLowHp();

  /// Adds stress, after the party's artifacts have had their say. A negative amount relieves it.
  void Stressed(float amount, bool save);
  /// Gives a living unit action points, or takes them.
  void RegenBehavior(int amount, RegenOptions options = {});

  void GetEXP(int amount);
  void UnitLevelUp();

  /// A tick's drain of HP at maximum stress, and its growth of the action point gauge.
  void Tick();
  /// Ends all warnings, for a unit that is used again.
  void Reset();

 private:
  void Restore(float amount);
  void CheckStressHigh();
  void SetMaxStress(bool on);
  void Warn(std::string_view text_key);
  void SetLowHp(bool on);

  Unit_Cntr& unit_;
  bool LowHp_Status = false;
  bool HighStress_Status = false;
  bool MaxStress_Status = false;
};

}  // namespace tormalune
