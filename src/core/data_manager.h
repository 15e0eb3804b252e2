#pragma once

#include <string_view>

#include "content/cosmetics.h"

namespace tormalune {

class Lang_Manager_Cntr;
class Random;
class Store;

/// The game's limits and rates, and the first state of a new store.
class Data_Manager_Cntr {
 public:
  static constexpr int Max_UnitCount = 56;
  static constexpr int FirstRecruitNo = 1001;
  /// Stars in a unit's star row.
  static constexpr int Max_UnitGradeCount = 5;
  static constexpr int HomeUnitCount = 5;
  static constexpr int SoulStonePerStar = 1000;
  static constexpr int Max_LV = 30;
  static constexpr int Max_Stress = 100;
  static constexpr int MaxSkillType = 12;

  static constexpr int Max_Dungeon_Floor = 100000;
  static constexpr int Max_Select_Floor = 90000;
  static constexpr int MaxReTryCount = 3;
  static constexpr int Artifact_Max_Count = 28;
  /// Artifact slots that the shop sells.
  static constexpr int Max_ArtifactPlus = 5;
  static constexpr int Total_Battle_BGM_Count = 13;
  static constexpr float Skill_Icon_Show_Time = 1;
  static constexpr float Event_Buff_Time_1 = 300;
  static constexpr float Event_Buff_Time_2 = 600;

  // Cumulative thresholds on a roll of 1 to 100.
  static constexpr int Normal_Percent = 40;
  static constexpr int Magic_Percent = 72;
  static constexpr int Rare_Percent = 88;
  static constexpr int Epic_Percent = 96;
  static constexpr int Legend_Percent = 100;

  static constexpr int Max_InvenSize = 24;
  static constexpr int WeaponMaxUpgrade = 20;
  static constexpr int WeaponUpgradeDataCount = 20;
  static constexpr float UpgradePer = 0.025f;
  /// Rune types.
  static constexpr int RunTypeCount = 5;

  static constexpr int MaxHatCount = kHatCount;
  static constexpr int MaxHairCount = kHairCount;
  // In percent.
  static constexpr float MaxHatBonus = 30;
  static constexpr float MaxHairBonus = 30;
  static constexpr float MaxSkinBonus = 30;

  static constexpr int RandomUnitDataCount = 50;
  static constexpr int RandomOptionDataCount = 100;

  Data_Manager_Cntr(Store& store, Random& random, Lang_Manager_Cntr& lang)
      : store_(store), random_(random), lang_(lang) {}

  /// The first thing that every scene does: gives each missing key its default, brings the units' and the
  /// formation's damaged stored values back into range, switches to the stored language, in which it renames the
  /// fighters that still have the name they joined with, and records the version.
  void Start(std::string_view system_language, int game_version);

  /// Rolls the whole character pool anew. Its cursor is the caller's.
  void MakeRandomCharacterData();
  /// Stores a new nine-digit ranking id.
  void MakeServerID();

 private:
  void MakeFirstParty();
  void RepairRoster();
  void NameUnitsInLanguage();

  Store& store_;
  Random& random_;
  Lang_Manager_Cntr& lang_;
};

}  // namespace tormalune
