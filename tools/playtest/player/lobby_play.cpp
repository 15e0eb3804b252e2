#include "content/skills.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit_keys.h"
#include "core/weapon.h"
#include "lobby/equipment/inventory_rules.h"
#include "lobby/equipment/smithing_rules.h"
#include "lobby/formation/formation_rules.h"
#include "platform/format.h"
#include "playtest/player/player.h"

namespace tormalune {
namespace {

// No errand needs this many taps; it keeps a screen that does not answer from holding the player for ever.
constexpr int kMostTries = 120;
constexpr int kRunsBeforeRetreat = 5;
constexpr int kBestGradeSold = 3;
constexpr std::size_t kCrowdedInventory = 6;
constexpr int kLeastUpgradeChance = 50;

/// One visit to the lobby, from the hall to the dungeon's gate.
class LobbyVisit {
 public:
  explicit LobbyVisit(Playtest& game) : game_(game), store_(game.store()) {}

  void Run() {
    if (TempInvenHoldsPiece(store_)) SellOverflow();
    FillParty();
    ForEachMember([this](int unit_no) { Outfit(unit_no); });
    EnterDungeon();
  }

 private:
  bool Tap(std::string_view path) {
    if (!game_.TryTap(path)) return false;
    ReadPopups();
    return true;
  }

  void ReadPopups() {
    int tries = 0;
    do {
      game_.Wait(kGlanceSeconds);
    } while (++tries < kMostTries && game_.scene().name() == "Home" && AnswerPopup(game_));
  }

  template <typename Done>
  void TapUntil(std::string_view path, Done done) {
    for (int tries = 0; tries < kMostTries && !done() && Tap(path); ++tries) {
    }
  }

  bool TapInRoster(int unit_no) {
    const std::string entry = Format("In/Unit_{0}", unit_no);
    for (const std::string_view pager : {"Btn_PageUp", "Btn_PageDown"})
      TapUntil(pager, [&] { return game_.CanTap(entry); });
    return Tap(entry);
  }

  void GoToHall() {
    for (int tries = 0; tries < 8 && !game_.CanTap("Btn_DungeonList"); ++tries) {
      LeaveScreen(game_);
      ReadPopups();
    }
  }

  void SellGradesUpTo(int best_grade) {
    if (!Tap("Inven/Btn_SelectSell")) return;
    for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
      if (keys::WeaponSellGrade(grade).Get(store_) != (grade <= best_grade)) Tap(Format("Btn_WeaponGrade_{0}", grade));
    }
    Tap("Inven/Btn_Confirm");
  }

  void SellOverflow() {
    Tap("Btn_TempInven");
    for (int page = TempInvenPageCount(store_); page > 0 && TempInvenHoldsPiece(store_); --page) {
      SellGradesUpTo(kMaxItemGrade);
      Tap("Page/Btn_Next");
    }
    GoToHall();
  }

  bool PartyIsFull() const { return PositionOfUnit(store_, 0) == 0; }

  void FillParty() {
    if (PartyIsFull() || !Tap("Btn_DungeonList")) return;
    for (int unit_no = 1; unit_no <= Data_Manager_Cntr::Max_UnitCount && !PartyIsFull(); ++unit_no) {
      if (UnitKeys(unit_no).InUse(store_) && PositionOfUnit(store_, unit_no) == 0) TapInRoster(unit_no);
    }
    GoToHall();
  }

  // The leader comes first, and so has the pick of everything.
  template <typename Errand>
  void ForEachMember(Errand errand) {
    for (int position = 1; position <= kPartySize; ++position) {
      const int unit_no = keys::PositionUnitNo(position).Get(store_);
      if (Tap("Btn_UnitManage") && TapInRoster(unit_no)) errand(unit_no);
      if (position == kPartySize) SellLeftovers();
      GoToHall();
    }
  }

  void Outfit(int unit_no) {
    const int grade = UnitKeys(unit_no).Grade().Get(store_);
    if (keys::SoulStone().Get(store_) >= Common::GetNeedSoulStone(grade + 1)) Tap("Btn_SoulStone");
    PutBackSkills(unit_no);
    if (!Tap("Visual/Slot_1")) return;
    Tap("Btn_AutoEquip");
    for (int slot_no = kEquipmentSlotCount; slot_no >= 1; --slot_no)
      Upgrade(WeaponSlot::Worn(unit_no, slot_no), slot_no);
  }

  // A slot left empty gets the skill that a new fighter has there, unless another slot holds it: with all of its
  // skills taken off, a party could not fight at all.
  void PutBackSkills(int unit_no) {
    const UnitKeys unit(unit_no);
    const auto is_set = [&](int skill_no) {
      for (int slot_no = 1; slot_no <= kSkillSlotCount; ++slot_no) {
        if (unit.SetSkill_No(slot_no).Get(store_) == skill_no) return true;
      }
      return false;
    };
    int slot_no = 0;
    for (const int skill_no : BasicSkillsOf(unit.Class().Get(store_))) {
      if (unit.SetSkill_No(++slot_no).Get(store_) != 0 || skill_no == 0 || is_set(skill_no)) continue;
      if (!Tap(Format("Info/Skill/Skill_{0}", slot_no))) return;
      // The first tap describes the skill, the second sets it.
      const std::string cell = Format("Screen_Skill/Skill/Skill_{0}", skill_no);
      if (Tap(cell)) Tap(cell);
      game_.Back();
      ReadPopups();
    }
  }

  // The fare to the start floor is kept back.
  void Upgrade(const WeaponSlot& slot, int slot_no) {
    const auto done = [&] {
      const Weapon piece = Weapon::Load(store_, slot);
      return slot.IsFree(store_) || CheckUpgrade(store_, piece) != UpgradeRefusal::None ||
             UpgradeChance(piece) < kLeastUpgradeChance ||
             keys::Gold().Get(store_) - UpgradeCost(piece) < StartFloorPrice(DeepestStart());
    };
    if (done() || !Tap(Format("Visual/Slot_{0}", slot_no)) || !Tap("Btn_Upgrade")) return;
    TapUntil("Btn_Attempt", done);
    game_.Back();
    ReadPopups();
  }

  void SellLeftovers() {
    for (const WeaponType type : AllOf<WeaponType>()) {
      const std::size_t held = HeldSlots(store_, type).size();
      if (held == 0 || !Tap("Btn_WeaponType") || !Tap("Btn_" + ToString(type))) continue;
      SellGradesUpTo(held < kCrowdedInventory ? kBestGradeSold : kMaxItemGrade);
    }
  }

  int DeepestStart() const {
    int deepest = Data_Manager_Cntr::Max_Select_Floor;
    for (int position = 1; position <= kPartySize; ++position) {
      deepest = std::min(deepest, UnitKeys(keys::PositionUnitNo(position).Get(store_)).Max_Floor().Get(store_));
    }
    // A party that keeps falling on its first floor halves its ambition each time.
    for (int runs = kRunsBeforeRetreat; runs < game_.tally().runs_since_a_floor && deepest > 1; ++runs) deepest /= 2;
    return std::max(deepest, 1);
  }

  void BuyRemedies() {
    for (int row = 1; const Supply& supply : kSupplies) {
      const bool heals = supply.code == ArtifactCode::Corn || supply.code == ArtifactCode::HPPotion;
      // The first run is made with what a new player is given.
      if (heals && keys::Day().Get(store_) > 1 && keys::Diamond().Get(store_) >= supply.diamonds) {
        Tap(Format("Supply_{0}/Btn_Purchase", row));
      }
      ++row;
    }
  }

  void EnterDungeon() {
    if (!Tap("Btn_DungeonList")) return;
    BuyRemedies();
    const auto selected = [this] { return keys::Selected_Floor().Get(store_); };
    const auto allowed = [this](int floor) {
      return floor <= DeepestStart() && CheckDungeonEntry(store_, floor) == DungeonEntry::Allowed;
    };
    TapUntil("Floor/Btn_Next", [&] { return !allowed(SteppedStartFloor(selected(), FloorStep::Next)); });
    TapUntil("Floor/Btn_Prev", [&] { return selected() == 1 || allowed(selected()); });
    if (game_.TryTap("Btn_Enter")) return;
    // The gate wants three classes; the hatch takes whoever is left.
    GoToHall();
    game_.TryTap("Btn_GoDungeon");
  }

  Playtest& game_;
  Store& store_;
};

}  // namespace

void LeaveScreen(Playtest& game) {
  // A recruit that waits keeps the gate shut: it is hired, or else sent away.
  if (game.IsShown("Screen_TempUnit") && game.TryTap("Btn_Get")) {
    AnswerPopup(game);
    if (game.IsShown("Screen_TempUnit")) game.TryTap("Btn_Fire");
    return;
  }
  if (game.TryTap("Btn_Close")) return;
  game.Back();
}

bool PlayLobby(Playtest& game) {
  if (!game.CanTap("Btn_DungeonList")) {
    LeaveScreen(game);
    return false;
  }
  LobbyVisit(game).Run();
  return true;
}

}  // namespace tormalune
