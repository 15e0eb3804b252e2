/*
 * Lists which events a cell of each power can draw, and decides from the store whether an event
 * can happen now. The lists alone promise nothing: they hold events whose conditions may not be
 * met, so a drawn code has to be put to `IsEventPossible` as well. That check asks the upgrade
 * recipes first and then a switch over the other codes. Nothing here writes to the store.
 */
#include "events/event_catalogue.h"

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "events/upgrade_recipes.h"

namespace tormalune {
namespace {

using enum MapEventCode;

// clang-format off
constexpr MapEventCode kPower1[] = {
    Well, Well, Tree, Gold, Ruin, Substance1, WeaponKey_1, WeaponKey_2, DungeonCoin, ArtifactKey_1, SoulStone};
// The three steps of each thief's chain stand here side by side; `IsThiefStepDue` tells which of
// them fits the marks in the store.
constexpr MapEventCode kPower2[] = {
    WanderingMerchant, RandomArtifactBuyer, PipeUpgrade, FeatherUpgrade, SkillReFillGemUpgrade, EXPMoreBuff,
    DamageMoreBuff, DefenceMoreBuff, STRegenMoreBuff, CriticalMoreBuff, OneVsOne, HungryDog, HungryZombie,
    SurpriseAttack, EnemyTeamAttack, ArtifactRandomChange, ManaThief_1, ManaThief_2, ManaThief_3, HPThief_1, HPThief_2,
    HPThief_3, DragonMolarUpgrade, DangerHPPotionUpgrade, Gambler_1, ElecGlovesUpgrade, BleedingRingUpgrade,
    PoisonRingUpgrade, ManaShieldPendantUpgrade, DoublePendantUpgrade, ExitUnderAttackUpgrade};
constexpr MapEventCode kPower3[] = {
    TombStone1, PitCamp, Substance2, Substance3, Meat2, WeaponKey_3, Scroll2, Diamond};
constexpr MapEventCode kPower4[] = {
    KeyMerchant, RuneMerchant_1, UpgradeRockMerchant_1, AttackMerchant_1, DefenceMerchant_1, WalkMerchant_1,
    FloorMerchant_1, FloorMerchant_2, ArtifactMerchant_1, ArtifactMerchant_2, ArtifactBuyer};
// A code may stand in more than one list: `PitCamp` is also in `kPower3`.
constexpr MapEventCode kPower5[] = {
    Scroll1, PitCamp, WeaponKey_4, WeaponKey_5, SaintStatue};
// clang-format on

constexpr std::span<const MapEventCode> kEventLists[kMaxEventPower] = {kPower1, kPower2, kPower3, kPower4, kPower5};

// The limits named "First" or "To" are met by the exact number: floor 30 already allows an ambush,
// and 5 coins a duel.
constexpr int kFirstAmbushFloor = 30;
constexpr int kFirstDiamondFloor = 5;
constexpr int kCoinsToDuel = 5;
constexpr int kCoinsToGamble = 10;
constexpr int kArtifactsToInterestBuyer = 10;
constexpr int kRareArtifactsPerRun = 2;
constexpr int kCoinsToTravel = 10;
/// A jump down stays this far above the deepest floor ever reached.
constexpr int kKnownFloorsToJumpDown = 200;
constexpr int kFirstFloorToJumpUp = 100;
constexpr int kJumpsUpPerRun = 3;

// Holding the result rules the event out even when the inputs are there. A recipe with one input
// has `None` as its second.
bool HasInputsButNoResult(const Store& store, const UpgradeRecipe& recipe) {
  return Common::CheckArtifactHave(store, recipe.input) &&
         (recipe.second_input == ArtifactCode::None || Common::CheckArtifactHave(store, recipe.second_input)) &&
         !Common::CheckArtifactHave(store, recipe.result);
}

// An empty mark makes step 1 due, and `kThiefPaid` on it makes step 2 due instead. Step 3 needs
// the second mark paid, its own still empty and `CheckMaxArtiCount` to hold. `kThiefEnded` on the
// first mark is neither empty nor paid, so it rules out steps 1 and 2.
bool IsThiefStepDue(const Store& store, TextKey (*flag)(int), int step) {
  switch (step) {
    case 1: return flag(1).Get(store).empty();
    case 2: return flag(1).Get(store) == kThiefPaid;
    default: return flag(2).Get(store) == kThiefPaid && Common::CheckMaxArtiCount(store) && flag(3).Get(store).empty();
  }
}

}  // namespace

std::span<const MapEventCode> EventsOfPower(int power) {
  // Powers count from 1 and the array from 0, so this check also keeps the index below in range.
  if (power < 1 || power > kMaxEventPower) return {};
  return kEventLists[power - 1];
}

bool IsEventPossible(const Store& store, MapEventCode code) {
  // A code with a recipe is settled here and never reaches the switch, so a case for it there
  // would have no effect.
  if (const UpgradeRecipe* recipe = FindUpgradeRecipe(code)) return HasInputsButNoResult(store, *recipe);

  const int floor = keys::Dungeon_Floor().Get(store);
  const int coins = keys::DungeonCoin().Get(store);
  const int artifacts = keys::Artifact_Have_Count().Get(store);
  switch (code) {
    case SurpriseAttack:
    case EnemyTeamAttack: return floor >= kFirstAmbushFloor;
    case Diamond: return floor >= kFirstDiamondFloor;
    case OneVsOne: return coins >= kCoinsToDuel;
    case Gambler_1: return coins >= kCoinsToGamble;
    case ArtifactBuyer: return artifacts >= kArtifactsToInterestBuyer;
    case ArtifactRandomChange:
    case RandomArtifactBuyer: return artifacts > 0;
    case ArtifactMerchant_1: return Common::CheckMaxArtiCount(store);
    // The count must be below the limit: with 2 the event is possible at 0 and 1, and no longer at
    // 2.
    case ArtifactMerchant_2: return keys::ArtifactMerchant_2_Count().Get(store) < kRareArtifactsPerRun;
    case FloorMerchant_1:
      // On floor 40 this needs a `Diamond_Floor` of at least 240, together with 10 coins.
      return keys::Diamond_Floor().Get(store) >= floor + kKnownFloorsToJumpDown && coins >= kCoinsToTravel;
    case FloorMerchant_2:
      return keys::FloorMerchant_2_Count().Get(store) < kJumpsUpPerRun && floor >= kFirstFloorToJumpUp &&
             coins >= kCoinsToTravel;
    case HungryZombie: return !Common::CheckArtifactHave(store, ArtifactCode::FreshMeat);
    case HPThief_1: return IsThiefStepDue(store, keys::HPThief, 1);
    case HPThief_2: return IsThiefStepDue(store, keys::HPThief, 2);
    case HPThief_3: return IsThiefStepDue(store, keys::HPThief, 3);
    case ManaThief_1: return IsThiefStepDue(store, keys::ManaThief, 1);
    case ManaThief_2: return IsThiefStepDue(store, keys::ManaThief, 2);
    case ManaThief_3: return IsThiefStepDue(store, keys::ManaThief, 3);
    // Whatever is not named above is possible at any time, so a new event with a condition needs a
    // case of its own.
    default: return true;
  }
}

}  // namespace tormalune
