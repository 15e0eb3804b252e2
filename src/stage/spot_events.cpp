/*
 * Carries out map events on the spot: Resolve picks a handler by event code, and the handler
 * changes the party, the store or the artifacts and reports it with notices, sounds and remarks.
 * Held artifacts alter many outcomes, and the helpers that test for them also flash their icons,
 * so such a test is a visible act and its place in a condition matters. The camp fire alone takes
 * two steps, an offer and a later confirmation. Finds grow with the floor number through
 * DepthBonus.
 */
#include "stage/spot_events.h"

#include <algorithm>

#include "battle/flow/team_manager.h"
#include "battle/unit/unit_cntr.h"
#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/random.h"
#include "stage/artifact_bag.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr Color kGoldNoticeColor = Color::Bytes(255, 235, 4);
constexpr Color kDiamondNoticeColor = Color::Bytes(100, 205, 255);

constexpr float kWellWalkShare = 0.3f;
constexpr std::array kCrops = {ArtifactCode::Corn, ArtifactCode::Onion, ArtifactCode::Beet};
constexpr int kManuredCropUses = 2;
constexpr int kSaintActionPoints = 10;
constexpr float kRuinStress = 15;
constexpr int kMineHatPercent = 50;
constexpr int kTombKeySteps = 100;
constexpr int kMostTombs = 20;

constexpr float kGoldPerFloor = 0.2f;
constexpr float kSoulStonesPerFloor = 0.01f;
constexpr float kDiamondsPerFloor = 0.001f;
constexpr int kRingFactor = 3;
constexpr int kMostDiamondsRolled = 5;
constexpr int kDiamondStoneBonus = 10;

/// A draw with both ends included.
int Roll(Random& random, int least, int most) { return random.Range(least, most + 1); }

}  // namespace

SpotEvents::SpotEvents(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  // OfferCampFire opens its dialog under this same name, which is what ties the answer to
  // CampFire. The handler captures this object, so it must still exist whenever the handler is
  // called.
  system().OnConfirm("Pit-camp", [this] { CampFire(); });
}

void SpotEvents::Resolve(MapEventCode code) {
  using enum MapEventCode;
  switch (code) {
    case Well: return VisitWell();
    case Tree: return Eat(0.15f, "Heal", "Add_1");
    case Meat2: return Eat(0.3f, "Meat", "Stage_Manager_29");
    case Substance1: return Calm(10, "Stage_Manager_31");
    case Substance2: return Calm(20, "Stage_Manager_32");
    case Substance3: return Calm(30, "Stage_Manager_33");
    case SaintStatue: return Pray();
    case Scroll1: return ReadScroll();
    case Ruin: return DigRuin();
    case TombStone1: return VisitTomb();
    case PitCamp: return OfferCampFire();
    case Gold: return FindGold();
    case SoulStone: return FindSoulStones();
    case Diamond: return FindDiamonds();
    case DungeonCoin: return FindCoin();
    case WeaponKey_1:
    case WeaponKey_2:
    case WeaponKey_3:
    case WeaponKey_4:
    case WeaponKey_5:
    // The conversion goes through the enumerator's name, so each key event must be spelled the
    // same in MapEventCode and BoxKeyType.
    case ArtifactKey_1: return FindKey(ParseEnum<BoxKeyType>(ToString(code)));
    default: return;
  }
}

void SpotEvents::Announce(std::string_view notice_key, std::string_view clip, const std::string& saying) {
  stage_.doll.FloatNotice(notice_key, kGoodNewsColor);
  PlaySound(clip);
  stage_.doll.Say(saying);
}

bool SpotEvents::FlashIfHeld(ArtifactCode code) {
  if (!Holds(code)) return false;
  stage_.bars.ArtifactTwinkle(code);
  return true;
}

bool SpotEvents::ShowIfHeld(ArtifactCode code) {
  if (!FlashIfHeld(code)) return false;
  stage_.doll.ArtifactDamageValue(code);
  return true;
}

void SpotEvents::VisitWell() {
  if (ShowIfHeld(ArtifactCode::EmptyWaterBag)) {
    stage_.artifacts.ChangeArtifact(ArtifactCode::EmptyWaterBag, ArtifactCode::FullWaterBag);
  }
  // CheckMaxArtiCount stands first so that the garden does not flash when that check prevents a
  // harvest.
  if (Common::CheckMaxArtiCount(store()) && ShowIfHeld(ArtifactCode::PortableGarden)) HarvestGarden();
  Announce("Stage_Manager_82", "Well", getText("Stage_Manager_13") + "\n" + getText("Stage_Manager_14"));
  // With a Max_Walk_Count of 200 the well gives back 60 steps.
  stage_.walk.WalkChange(RoundToNearest(static_cast<float>(stage_.Max_Walk_Count) * kWellWalkShare));
}

void SpotEvents::HarvestGarden() {
  const ArtifactCode crop = random().Pick(kCrops);
  const bool manured = ShowIfHeld(ArtifactCode::Manure);
  // A crop not yet held arrives with one use, or two with manure. One already held gains only from
  // manure, and never loses uses: 1 left becomes 2, 3 left stay 3. Without manure, drawing a held
  // crop yields nothing.
  if (!Holds(crop)) {
    stage_.artifacts.GetArtifact(crop, manured ? kManuredCropUses : 1);
  } else if (manured) {
    // A supply bought in the lobby may have more uses left than a harvest gives.
    stage_.artifacts.ChangeArtifact(crop, crop, std::max(ArtifactBag(store()).UsesOf(crop), kManuredCropUses));
  }
  stage_.bars.UpdateArtifactStatus();
}

void SpotEvents::Eat(float hp_share, std::string_view clip, std::string_view saying_key) {
  Announce("Stage_Manager_28", clip, getText(saying_key));
  // The share is taken from each unit's own Max_HP, so 0.15 heals a unit with 200 by 30.
  for (Unit_Cntr* unit : Party()) unit->vitals.Heal(unit->Max_HP * hp_share, false);
}

void SpotEvents::Calm(float relief, std::string_view saying_key) {
  Announce("Stage_Manager_30", "Substance", getText(saying_key));
  // Relief is passed as a positive number and negated here, because Stressed adds stress for
  // positive amounts.
  for (Unit_Cntr* unit : Party()) unit->vitals.Stressed(-relief, true);
}

void SpotEvents::Pray() {
  Announce("Stage_Manager_17", "Saint", getText("Stage_Manager_18"));
  for (Unit_Cntr* unit : Party()) {
    unit->vitals.RegenBehavior(kSaintActionPoints, {.save = true});
    unit->ST = 0;
    // ST was assigned directly, so the display has to be refreshed explicitly.
    unit->UpdateUI();
  }
}

void SpotEvents::ReadScroll() {
  for (Unit_Cntr* unit : Party()) unit->skills.SkillReFill();
  Announce("Stage_Manager_26", "Scroll", getText("Stage_Manager_27"));
}

void SpotEvents::DigRuin() {
  if (FlashIfHeld(ArtifactCode::Pick)) {
    stage_.doll.Say(getText("Stage_Manager_19"));
    PlaySound("Pick");
  } else {
    stage_.doll.Say(getText("Stage_Manager_21"));
    PlaySound("Ruin");
    stage_.doll.FloatNotice("Stage_Manager_22", kBadNewsColor);
    for (Unit_Cntr* unit : Party()) unit->vitals.Stressed(kRuinStress, true);
  }

  // The chance is drawn only if the hat is held. Rolls of 1 to 50 go on to the diamonds and 51 to
  // 100 end here, so the lantern neither flashes nor adds its diamond on a failed roll.
  if (!Holds(ArtifactCode::MineHat) || Roll(random(), 1, 100) > kMineHatPercent) return;
  stage_.bars.ArtifactTwinkle(ArtifactCode::MineHat);
  const int diamonds = RollDiamonds();
  GainDiamonds(FlashIfHeld(ArtifactCode::MineLantern) ? diamonds + 1 : diamonds);
}

void SpotEvents::VisitTomb() {
  // Comes first so that the party read further down is the one after the resurrection.
  const bool revived = stage_.battle.team_manager().UnitResurrection() != nullptr;
  stage_.doll.Say(lang().Format(revived ? "Team_Manager_2" : "Team_Manager_1", 1));
  if (revived) PlaySound("Resurrection");

  if (ShowIfHeld(ArtifactCode::UndeadPendant)) {
    for (Unit_Cntr* unit : Party()) {
      if (unit->Tribe == UnitTribe::Undead) unit->skills.SkillReFill();
    }
  }
  if (ShowIfHeld(ArtifactCode::TombMasterKey)) stage_.walk.WalkChange(kTombKeySteps);
  // The helmet is shown before the limit is tested, so it still flashes at 20 tombs although the
  // count no longer rises.
  if (ShowIfHeld(ArtifactCode::UndeadLeaderHelmet) && keys::Tomb_Count().Get(store()) < kMostTombs) {
    keys::Tomb_Count().Add(store(), 1);
  }
}

void SpotEvents::OfferCampFire() {
  // Nothing is spent at this point; the artifact loses a use only once the player confirms.
  if (!Holds(ArtifactCode::FireSton)) return stage_.doll.Say(getText("Stage_Manager_25"));
  system().OpenImageConfirm("Pit-camp", {.title = getText("Stage_Manager_23"),
                                         .message = getText("Stage_Manager_24"),
                                         .sprite = ArtifactIconPath(ArtifactCode::FireSton)});
}

void SpotEvents::CampFire() {
  stage_.artifacts.ArtifactCountMinus(ArtifactCode::FireSton);
  for (Unit_Cntr* unit : Party()) {
    // Healing by Max_HP and relieving by Max_Stress cover the largest possible need, so the
    // current values need not be read.
    unit->vitals.Heal(unit->Max_HP, true);
    unit->vitals.Stressed(-Data_Manager_Cntr::Max_Stress, true);
  }
  stage_.walk.WalkChange(stage_.Max_Walk_Count);
  stage_.doll.Say(getText("Stage_Manager_80"));
  PlaySound("CampFire");
  for (const char* key : {"Stage_Manager_28", "Stage_Manager_81", "Stage_Manager_82"}) {
    stage_.doll.FloatNotice(key, kGoodNewsColor);
  }
}

void SpotEvents::FindGold() {
  int gold = Roll(random(), 10, 30) + DepthBonus(kGoldPerFloor);
  // The ring multiplies the depth bonus as well. Floor 50 adds 10, so the find is 20 to 40 gold,
  // or 60 to 120 with the ring.
  if (ShowIfHeld(ArtifactCode::GoldRing)) gold *= kRingFactor;
  stage_.doll.FloatText(lang().Format("Stage_Manager_16", gold), kGoldNoticeColor);
  Common::GoldChange(store(), gold);
  PlaySound("Coin");
}

void SpotEvents::FindSoulStones() {
  // The bonus is rounded: floor 49 adds nothing, while floor 100 adds 1 and gives 3 to 6 stones.
  int stones = Roll(random(), 2, 5) + DepthBonus(kSoulStonesPerFloor);
  if (ShowIfHeld(ArtifactCode::SoulRing)) stones *= kRingFactor;
  stage_.doll.FloatText(lang().Format("Stage_Manager_15", stones), kBadNewsColor);
  Common::SoulStoneChange(store(), stones);
  PlaySound("SoulStone");
}

void SpotEvents::FindDiamonds() {
  int diamonds = RollDiamonds();
  if (FlashIfHeld(ArtifactCode::DiamondStone)) {
    // The stone is used up by this find; the delay keeps its icon on the bar until the flash is
    // over.
    stage_.artifacts.RemoveArtifact(ArtifactCode::DiamondStone, kIconFlashSeconds);
    // Added after the cap in RollDiamonds, so a find can reach 5 + 10 = 15.
    diamonds += kDiamondStoneBonus;
  }
  GainDiamonds(diamonds);
  PlaySound("SoulStone");
}

void SpotEvents::FindCoin() {
  stage_.bars.DungeonCoinChange(1);
  stage_.doll.FloatText(getText("Stage_Manager_40"), Common::GetGradeColorText(1));
  PlaySound("Coin");
  stage_.bars.UpdateStageStatus();
}

void SpotEvents::FindKey(BoxKeyType key) {
  stage_.bars.KeyChange(key, 1);
  const int grade = BoxKeyGrade(key);
  stage_.doll.FloatText(key == BoxKeyType::ArtifactKey_1
                            ? getText("Stage_Manager_39")
                            : lang().Format("Stage_Manager_38", Common::GetGradeName(lang(), grade)),
                        Common::GetGradeColorText(grade));
  PlaySound("Key");
  stage_.bars.UpdateStageStatus();
}

int SpotEvents::RollDiamonds() {
  // On floor 100 the bonus rounds to 0 and the draw is 1 or 2; on floor 600 it is 1 and the draw
  // goes up to 3. The cap applies to the result, not the range, so any higher draw counts as 5.
  return std::min(Roll(random(), 1, DepthBonus(kDiamondsPerFloor) + 2), kMostDiamondsRolled);
}

void SpotEvents::GainDiamonds(int count) {
  Common::DiamondChange(store(), count);
  stage_.doll.FloatText(lang().Format("Stage_Manager_20", count), kDiamondNoticeColor);
}

int SpotEvents::DepthBonus(float rate) const { return RoundToNearest(static_cast<float>(Floor()) * rate); }

}  // namespace tormalune
