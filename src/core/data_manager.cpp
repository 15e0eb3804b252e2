#include "core/data_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

#include "content/lang_manager.h"
#include "core/item_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit.h"
#include "platform/random.h"

namespace tormalune {
namespace {

static_assert(Data_Manager_Cntr::MaxSkillType == kSkillLevelCount);

/// The first three form the party.
constexpr UnitSkinType kFirstUnits[] = {{UnitTribe::Human, UnitClass::Sworder},
                                        {UnitTribe::Vampire, UnitClass::Archer},
                                        {UnitTribe::Undead, UnitClass::BlackMage},
                                        {UnitTribe::Dragon, UnitClass::WhiteMage}};

constexpr int kFirstGold = 500;
/// Enough for one character draw.
constexpr int kFirstDiamonds = 50;
constexpr int kFirstSoulStones = 100;
constexpr float kFirstMusicVolume = 0.6f;
constexpr float kFirstEffectVolume = 0.8f;
/// The camera size that frames both formations.
constexpr float kFirstZoom = 9;

constexpr int kLowestServerId = 100'000'000;
constexpr int kHighestServerId = 999'999'999;

template <typename T>
void SetIfMissing(Store& store, const StoreKey<T>& key, const T& value) {
  if (!key.Exists(store)) key.Set(store, value);
}

/// A setting that is missing, or that a damaged store holds as no number, takes its first value.
float StoredSetting(const Store& store, const FloatKey& key) {
  return store.GetFloat(key.name(), std::numeric_limits<float>::quiet_NaN());
}

void KeepVolume(Store& store, const FloatKey& key, float first) {
  const float volume = StoredSetting(store, key);
  if (!std::isfinite(volume)) return key.Set(store, first);
  if (volume < 0 || volume > 1) key.Set(store, std::clamp(volume, 0.0f, 1.0f));
}

void KeepZoom(Store& store) {
  const float zoom = StoredSetting(store, keys::ZoomVolume());
  if (!std::isfinite(zoom) || zoom <= 0) keys::ZoomVolume().Set(store, kFirstZoom);
}

// A purse or stock never goes below nothing; a damaged store may hold one that does, and it is emptied.
void KeepStocksFromBelowZero(Store& store) {
  std::vector<IntKey> stocks = {keys::Gold(),          keys::Diamond(),        keys::SoulStone(),  keys::OptionTicket(),
                                keys::Floor10Ticket(), keys::Floor100Ticket(), keys::DungeonCoin()};
  stocks.push_back(keys::ArtifactKey_1_Count());
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
    stocks.push_back(keys::UpgradeRockCount(grade));
    stocks.push_back(keys::WeaponKeyCount(grade));
  }
  for (const IntKey& stock : stocks) {
    if (stock.Get(store) < 0) stock.Set(store, 0);
  }
}

void WritePlainDefaults(Store& store) {
  SetIfMissing(store, keys::Gold(), kFirstGold);
  SetIfMissing(store, keys::Diamond(), kFirstDiamonds);
  SetIfMissing(store, keys::SoulStone(), kFirstSoulStones);
  for (const IntKey& counts_from_one : {keys::Diamond_Floor(), keys::Dungeon_Floor(), keys::Selected_Floor(),
                                        keys::Day(), keys::RandomCharacter_No()}) {
    SetIfMissing(store, counts_from_one, 1);
  }
  KeepVolume(store, keys::MusicVolume(), kFirstMusicVolume);
  KeepVolume(store, keys::EffectVolume(), kFirstEffectVolume);
  KeepZoom(store);
  SetIfMissing(store, keys::ReTry_YN(), false);
  KeepStocksFromBelowZero(store);
}

}  // namespace

void Data_Manager_Cntr::Start(std::string_view system_language, int game_version) {
  SetIfMissing(store_, keys::Lang(), std::string(LangCodeOf(system_language)));
  lang_.SetLanguage(keys::Lang().Get(store_));
  WritePlainDefaults(store_);

  if (!keys::RandomCharacterSkinType(1).Exists(store_)) MakeRandomCharacterData();
  if (!keys::RandomOption(1).Exists(store_)) Item_Manager_Cntr(store_, random_).MakeRandomOptionData();
  // The formation, not unit 1, marks a game that has begun: the player may have fired that unit.
  if (!keys::PositionUnitNo(1).Exists(store_)) MakeFirstParty();
  RepairRoster();
  NameUnitsInLanguage();

  keys::Game_Version_Obs().Set(store_, NumberText(game_version));
}

void Data_Manager_Cntr::MakeRandomCharacterData() {
  const auto skin_types = AllSkinTypes();
  for (int entry = 1; entry <= RandomUnitDataCount; ++entry) {
    keys::RandomCharacterSkinType(entry).Set(store_, random_.Pick(skin_types));
    keys::RandomCharacterGrade(entry).Set(store_, RollGrade(random_));
  }
}

void Data_Manager_Cntr::MakeServerID() {
  keys::SERVER_ID().Set(store_, NumberText(random_.Range(kLowestServerId, kHighestServerId + 1)));
}

// A fighter joins with the name of its skin type in the language of the day. Only a name that is its own skin type's
// in some language is renamed, for a save may have changed languages before it kept track: any other was typed. So was
// one that the player typed last, though it is the skin type's own; older saves did not mark it.
void Data_Manager_Cntr::NameUnitsInLanguage() {
  const std::string& language = lang_.Language();
  if (keys::UnitNames_Lang().Get(store_) == language) return;

  const auto rename = [&](int unit_no) {
    const UnitKeys unit(unit_no);
    const UnitSkinType skin_type = unit.SkinType().Get(store_);
    const std::string name = unit.Name().Get(store_);
    if (skin_type.empty() || name.empty() || name == unit.TypedName().Get(store_)) return;
    const std::string key = ToString(skin_type);
    const auto given = [&](const GameLanguage& other) { return lang_.getTextIn(other.locale, key) == name; };
    if (std::ranges::any_of(kGameLanguages, given)) unit.Name().Set(store_, Common::GetSkinTypeName(lang_, skin_type));
  };
  for (int unit_no = 1; unit_no <= Max_UnitCount; ++unit_no) rename(unit_no);
  for (int unit_no = FirstRecruitNo; UnitKeys(unit_no).InUse(store_); ++unit_no) rename(unit_no);
  keys::UnitNames_Lang().Set(store_, language);
}

void Data_Manager_Cntr::RepairRoster() {
  for (int unit_no = 1; unit_no <= Max_UnitCount; ++unit_no) Unit::Repair(store_, unit_no);
  for (int unit_no = FirstRecruitNo; UnitKeys(unit_no).InUse(store_); ++unit_no) Unit::Repair(store_, unit_no);

  // A position holds a unit of the roster, and no unit holds two.
  std::array<int, kPartySize> party{};
  for (int position = 1; position <= kPartySize; ++position) {
    const IntKey key = keys::PositionUnitNo(position);
    const int unit_no = key.Get(store_);
    const bool sound = unit_no >= 1 && unit_no <= Max_UnitCount && UnitKeys(unit_no).InUse(store_) &&
                       std::ranges::count(party, unit_no) == 0;
    if (unit_no != 0 && sound) party[position - 1] = unit_no;
    if (unit_no != 0 && !sound) key.Set(store_, 0);
  }
}

void Data_Manager_Cntr::MakeFirstParty() {
  // A new game's names are all of this language.
  if (std::ranges::none_of(std::views::iota(1, Max_UnitCount + 1),
                           [this](int no) { return UnitKeys(no).InUse(store_); })) {
    keys::UnitNames_Lang().Set(store_, lang_.Language());
  }
  Item_Manager_Cntr items(store_, random_);
  int unit_no = 0;
  for (const UnitSkinType skin_type : kFirstUnits) {
    ++unit_no;
    if (unit_no <= kPartySize) SetIfMissing(store_, keys::PositionUnitNo(unit_no), unit_no);
    if (UnitKeys(unit_no).InUse(store_)) continue;

    Unit::Newcomer(unit_no, skin_type, 1, Common::GetSkinTypeName(lang_, skin_type)).Save(store_);
    for (const int hand : {kFrontHandSlot, kBackHandSlot}) {
      const WeaponType type = Common::GetUnitWeaponTypeList(skin_type.unit_class)[hand - 1];
      if (type == WeaponType::None) continue;
      Weapon weapon = items.WeaponOptionSettingByData({type, 1}, 1);
      weapon.Slot = WeaponSlot::Worn(unit_no, hand);
      weapon.New_YN = false;
      weapon.SaveWeapon(store_);
    }
  }
}

}  // namespace tormalune
