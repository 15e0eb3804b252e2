/*
 * Turns the store into one long text of type, key and value entries. A Builder walks fixed tables
 * and numbered loops in a set order: single keys, stocks, cosmetics, the roster with its worn
 * weapons, inventories, recruits, party positions, random pools and the artifact book. Every path
 * ends in Add(), which reads one value by its kind, and Append(), which writes the entry. The
 * store is only read.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "content/artifacts.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "core/weapon_slot.h"
#include "online/saved_state.h"
#include "platform/format.h"

// The names and orders here are the saved text's own. Copies in the cloud rely on them, whatever the rest of the game
// comes to call or sort things.

namespace tormalune {
namespace {

using Data = Data_Manager_Cntr;

constexpr int kRuneNumbers = 24;
constexpr int kWeaponOptions = 10;
constexpr int kWeaponRunes = 5;
/// Far more than any run can find; a damaged count must not make the text endless.
constexpr int kMostTempWeapons = 20'000;
// Reserved up front to spare the growing text repeated copying; it is no limit.
constexpr std::size_t kUsualLength = 3'200'000;

enum class Kind { String, Int, Float };
using enum Kind;

struct Field {
  std::string_view name;
  Kind kind;
};

// Written under their bare names. The kind picks both the store's getter and the type word of the
// entry, so it has to be the kind under which the game keeps the key. A key that no table or loop
// here names is not saved.
constexpr Field kSingleKeys[] = {
    {"FreeReward", String},
    {"Game_Version_Obs", String},
    {"SERVER_ID", String},
    {"UsedCouponCode", String},
    {"Day", Int},
    {"Team_Name", String},
    {"Diamond_Floor", Int},
    {"Selected_Floor", Int},
    {"Tuto_Home_No", Int},
    {"Tuto_Dungeon_No", Int},
    {"Tuto_Battle_No", Int},
    {"MusicVolume", Float},
    {"EffectVolume", Float},
    {"ZoomVolume", Float},
    {"KeyMode", Int},
    {"SafeMode", Int},
    {"SoulStone", Int},
    {"Gold", Int},
    {"Diamond", Int},
    {"ReTry_YN", String},
    {"ReTryCount", Int},
    {"Lang", String},
    {"Review_YN", String},
    {"InvenSortType", String},
    {"WeaponSellGrade_1_YN", String},
    {"WeaponSellGrade_2_YN", String},
    {"WeaponSellGrade_3_YN", String},
    {"WeaponSellGrade_4_YN", String},
    {"WeaponSellGrade_5_YN", String},
    {"Product_ArtifactPlus", Int},
    {"OptionTicket", Int},
    {"Floor10Ticket", Int},
    {"Floor100Ticket", Int},
};

// A field with of_recruits false is written only for units numbered below FirstRecruitNo. Of the
// 20 fields in the table, a recruit gets 12.
struct UnitField {
  Field field;
  bool of_recruits = true;
};

/// The skills follow these.
constexpr UnitField kUnitFields[] = {
    {{"SkinType", String}},
    {{"WeaponSkin_1_Code", String}, false},
    {{"WeaponSkin_2_Code", String}, false},
    {{"HatNo", Int}, false},
    {{"HairNo", Int}, false},
    {{"SkinNo", Int}},
    {{"CapeNo", Int}, false},
    {{"WingNo", Int}, false},
    {{"HornNo", Int}, false},
    {{"TailNo", Int}, false},
    {{"Name", String}},
    {{"Tribe", String}},
    {{"Class", String}},
    {{"Grade", Int}},
    {{"Max_Floor", Int}},
    {{"LV", Int}},
    {{"Behavior", Int}},
    {{"EXP", Float}},
    {{"Stress", Float}},
    {{"HP", Float}},
};

constexpr Field kWeaponFieldsBeforeOptions[] = {{"Code", String},     {"SetCode", String},    {"LV", Int},
                                                {"Floor_Limit", Int}, {"Type", String},       {"Grade", Int},
                                                {"Value", Float},     {"UpgradeValue", Float}};
constexpr Field kWeaponFieldsBeforeRunes[] = {{"Race", String},     {"Race_Option", String}, {"Race_Value", Float},
                                              {"Lock_YN", String},  {"New_YN", String},      {"UpgradeCanCount", Int},
                                              {"UpgradeCount", Int}};
constexpr Field kLastWeaponFields[] = {{"Price", Int}, {"UpgradeNo", Int}, {"UpgradeData", String}};

// A hand weapon type missing from this list would have none of its inventory slots saved.
constexpr WeaponType kHandWeaponOrder[] = {WeaponType::Sword, WeaponType::Wand,   WeaponType::GreatSword,
                                           WeaponType::Spear, WeaponType::Axe,    WeaponType::Dagger,
                                           WeaponType::Staff, WeaponType::Hammer, WeaponType::Shield,
                                           WeaponType::Bow,   WeaponType::Arrow,  WeaponType::Gun};
constexpr ArmorPiece kArmorOrder[] = {ArmorPiece::Armor,  ArmorPiece::Belt,  ArmorPiece::Bracers, ArmorPiece::Gloves,
                                      ArmorPiece::Helmet, ArmorPiece::Pants, ArmorPiece::Shoes,   ArmorPiece::Shoulder};

class Builder {
 public:
  explicit Builder(const Store& store) : store_(store) { text_.reserve(kUsualLength); }

  // Moves the text out at the end, so it is callable only on an rvalue, such as the temporary in
  // BuildSavedState().
  std::string Build() && {
    Add("", kSingleKeys);
    AddStocks();
    AddCosmetics();
    AddRoster();
    AddInventories();
    // Recruits have no stored count to go by: the first number with an empty SkinType ends the
    // loop, so they must be numbered without gaps to be saved.
    for (int no = Data::FirstRecruitNo; !store_.GetString(UnitKeys(no).SkinType().name()).empty(); ++no) AddUnit(no);
    for (int position = 1; position <= kPartySize; ++position) Add(keys::PositionUnitNo(position));
    AddPools();
    for (const ArtifactCode code : arti_All_List) Add(keys::ArtifactBook(code));
    return std::move(text_);
  }

 private:
  void AddStocks() {
    for (int rune = 1; rune <= kRuneNumbers; ++rune) {
      for (int grade = 1; grade <= kMaxItemGrade; ++grade) Add(keys::RuneCount(rune, grade));
    }
    for (int grade = 1; grade <= kMaxItemGrade; ++grade) Add(keys::UpgradeRockCount(grade));
    Add(keys::TempWeaponCount());
    Add(keys::Artifact_Have_Count());
  }

  void AddCosmetics() {
    const auto skin_types = AllSkinTypes();
    for (const CosmeticKind kind : {CosmeticKind::Hat, CosmeticKind::Hair, CosmeticKind::Skin}) {
      // Nobody has more costumes than she.
      const int count = CosmeticMaxNo(kind, UnitSkinType::Princess(UnitTribe::Human));
      // One range of numbers serves every skin type, so an entry is written even for a number that
      // a given type does not have.
      for (int no = 1; no <= count; ++no) {
        for (const UnitSkinType skin_type : skin_types) Add(keys::CosmeticOwned(kind, skin_type, no));
      }
    }
  }

  void AddRoster() {
    for (int no = 1; no <= Data::Max_UnitCount; ++no) {
      AddUnit(no);
      for (int slot = 1; slot <= kEquipmentSlotCount; ++slot) AddWeapon(WeaponSlot::Worn(no, slot));
    }
  }

  void AddInventories() {
    for (const WeaponType type : kHandWeaponOrder) AddInventory(type);
    // Armor has one inventory for each pair of piece and material, so every piece is combined with
    // all materials.
    for (const ArmorPiece piece : kArmorOrder) {
      for (const ArmorMaterial material : AllOf<ArmorMaterial>()) AddInventory(ArmorTypeOf(piece, material));
    }
    // A count of 25,000 writes 20,000 slots; a count of 0 or less writes none.
    const int overflow = std::min(keys::TempWeaponCount().Get(store_), kMostTempWeapons);
    for (int slot = 1; slot <= overflow; ++slot) AddWeapon(WeaponSlot::TempInven(slot));
  }

  void AddInventory(WeaponType type) {
    for (int slot = 1; slot <= Data::Max_InvenSize; ++slot) AddWeapon(WeaponSlot::Inven(type, slot));
  }

  // Each pool is written at its full fixed size, with its own _No keys ahead of the entries.
  void AddPools() {
    Add(keys::RandomCharacter_No());
    for (int entry = 1; entry <= Data::RandomUnitDataCount; ++entry) {
      Add(keys::RandomCharacterSkinType(entry));
      Add(keys::RandomCharacterGrade(entry));
    }
    Add(keys::RandomOptionTribe_No());
    Add(keys::RandomOption_No());
    for (int entry = 1; entry <= Data::RandomOptionDataCount; ++entry) {
      Add(keys::RandomOptionTribe(entry));
      Add(keys::RandomOption(entry));
    }
  }

  // Unit 7 gets the prefix "Unit_7_", which gives keys such as "Unit_7_SkinType". The skill keys
  // come from UnitKeys instead and are written for recruits too.
  void AddUnit(int no) {
    const std::string prefix = NumberedKey("Unit_", no, "_");
    for (const auto& [field, of_recruits] : kUnitFields) {
      if (of_recruits || no < Data::FirstRecruitNo) Add(field.kind, prefix, field.name);
    }
    const UnitKeys unit(no);
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) Add(unit.SetSkill_No(slot));
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) Add(unit.SetSkill_Count(slot));
    for (int skill = 1; skill <= Data::MaxSkillType; ++skill) Add(unit.Skill_LV(skill));
  }

  // Nothing checks whether the slot holds a weapon, so an empty one takes as many entries as a
  // full one: 8 fields, 10 options of 2 entries, 7 fields, 5 runes of 2 entries and 3 last fields,
  // 48 in all. This is what makes the text so long.
  void AddWeapon(const WeaponSlot& slot) {
    const std::string prefix = slot.name() + "_";
    Add(prefix, kWeaponFieldsBeforeOptions);
    for (int k = 1; k <= kWeaponOptions; ++k) {
      Add(String, prefix, NumberedKey("Option", k));
      Add(Float, prefix, NumberedKey("OptionValue", k));
    }
    Add(prefix, kWeaponFieldsBeforeRunes);
    for (int k = 1; k <= kWeaponRunes; ++k) {
      Add(Int, prefix, NumberedKey("Rune_", k, "_Code"));
      Add(Int, prefix, NumberedKey("Rune_", k, "_Grade"));
    }
    Add(prefix, kLastWeaponFields);
  }

  template <typename Value>
  void Add(const StoreKey<Value>& key) {
    // The kind follows from the key's value type at compile time; whatever is neither int nor
    // float is read as its stored text.
    Add(std::same_as<Value, int> ? Int : std::same_as<Value, float> ? Float : String, "", key.name());
  }

  void Add(std::string_view prefix, std::span<const Field> fields) {
    for (const Field& field : fields) Add(field.kind, prefix, field.name);
  }

  void Add(Kind kind, std::string_view prefix, std::string_view name) {
    // Append() takes the key from this member, so it has to be set first; reusing it spares a new
    // string for each entry. With the prefix "Unit_1_", the name "LV" and a stored 12, the entry
    // becomes "Int#Unit_1_LV#12*".
    key_.assign(prefix).append(name);
    switch (kind) {
      case Int: return Append("Int", NumberText(store_.GetInt(key_)));
      case Float: return Append("Float", NumberText(store_.GetFloat(key_)));
      case String: return Append("String", store_.GetString(key_));
    }
  }

  void Append(std::string_view type, std::string_view value) {
    text_.append(type).append(1, '#').append(key_).append(1, '#');
    // A team name "A#1*" is therefore written as "A1". Left in, either sign would be taken for the
    // end of a field or an entry. Only values are filtered, so key names must not contain these
    // signs.
    for (const char letter : value) {
      // The format has no escapes.
      if (letter != '#' && letter != '*') text_ += letter;
    }
    text_ += '*';
  }

  const Store& store_;
  std::string key_;
  std::string text_;
};

}  // namespace

std::string BuildSavedState(const Store& store) { return Builder(store).Build(); }

}  // namespace tormalune
