/*
 * Turns a tap on an artifact into its effect. An artifact that cannot be used is only described;
 * for a usable one the code is kept while a question is open, and confirming it runs
 * UseArtifact_Step_1. That step checks again that the artifact can be used, then either applies it
 * at once or, for an aimed one, shows the party and keeps the code until UseArtifact_Step_2
 * receives the chosen unit. Aimed artifacts lose their use only in the second step.
 */
#include "stage/artifact_use.h"

#include <algorithm>

#include "battle/unit/unit_cntr.h"
#include "content/artifacts.h"
#include "content/colors.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/random.h"
#include "stage/artifact_bag.h"
#include "stage/party_walk.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

// A code in neither list nor in the reward table is only described when tapped. A new entry here
// also needs its case in UseArtifact_Step_1, and one in the aimed list its case in ApplyToUnit;
// otherwise the default case spends a use for no effect.
constexpr std::array kPartyArtifacts = {HPPotion, DangerHPPotion, BloodBag, FullWaterBag, AllSkillScroll, PassScroll};
constexpr std::array kAimedArtifacts = {Beet, Onion, SkillScroll, Corn, Pill, Feather1, Feather2, DefenceKit};

/// The two artifacts that fill with each enemy that dies of an ailment.
struct KillReward {
  ArtifactCode gold_pocket;
  ArtifactCode weapon_box;
  IntKey (*kills)();
};
constexpr KillReward kKillRewards[] = {
    {BleedingGoldPocket, BleedingWeaponBox, keys::Bleeding_KillCount},
    {FreezingGoldPocket, FreezingWeaponBox, keys::Freezing_KillCount},
    {PoisonGoldPocket, PoisonWeaponBox, keys::Poison_KillCount},
    {ElecGoldPocket, ElecWeaponBox, keys::Elec_KillCount},
};
/// The kills that raise a box's weapon to grade 2, 3, 4 and 5.
constexpr std::array kKillsForBetterGrade = {6, 11, 16, 25};

constexpr int kWaterBagSteps = 50;
constexpr float kDangerPotionShare = 0.5f;
constexpr float kBloodBagSharePerKill = 0.01f;
constexpr int kBeetActionPoints = 5;
constexpr float kOnionRelief = 30;
constexpr float kCornShare = 0.3f;

// Finds the row for either of its two artifacts, so a caller must still compare the code to tell
// pocket from box. Null means the code has no kill reward.
const KillReward* KillRewardOf(ArtifactCode code) {
  for (const KillReward& reward : kKillRewards) {
    if (code == reward.gold_pocket || code == reward.weapon_box) return &reward;
  }
  return nullptr;
}

bool IsAimed(ArtifactCode code) { return std::ranges::count(kAimedArtifacts, code) > 0; }

bool IsUsable(ArtifactCode code) {
  return std::ranges::count(kPartyArtifacts, code) > 0 || IsAimed(code) || KillRewardOf(code);
}

// Counts the thresholds reached: 12 kills pass 6 and 11, which gives 1 + 2 = grade 3. Fewer than 6
// kills give grade 1, and 25 or more give grade 5.
int WeaponGradeForKills(int kills) {
  return 1 + static_cast<int>(std::ranges::count_if(kKillsForBetterGrade, [kills](int need) { return kills >= need; }));
}

}  // namespace

ArtifactUse::ArtifactUse(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  // The exchange empties the field as it hands the code on, so one choice is not passed on twice.
  system().OnConfirm("ArtifactUse", [this] { UseArtifact_Step_1(std::exchange(Confirm_Use_Artifact_Code, None)); });
}

void ArtifactUse::ClickArtifactIcon(int Artifact_No) {
  if (stage_.battle.IsFighting()) return system().ShowMessage("Stage_Manager_62");
  // A spent artifact's icon outlasts it for a moment.
  const ArtifactCode code = ArtifactBag(store()).CodeAt(Artifact_No);
  if (stage_.views.IsBattleUnderWay() || code == None) return;

  // Comes before the count check, so an artifact that cannot be used is described whatever its
  // count.
  if (!IsUsable(code)) return Describe(code);
  if (!stage_.artifacts.CheckArtifactCount(code)) return system().ShowMessage("Stage_Manager_65");
  Confirm_Use_Artifact_Code = code;
  system().OpenImageConfirm("ArtifactUse",
                            {.title = getText("Stage_Manager_63"),
                             .message = stage_.artifacts.NameAndDescription(code) + "\n" + getText("Stage_Manager_64"),
                             .sprite = ArtifactIconPath(code),
                             .twinkle = false});
}

void ArtifactUse::ClickArtifactImgFromEventDesc(int ImgNo) {
  // Pictures count from 1 and the array from 0; a number outside the array is ignored.
  if (ImgNo < 1 || ImgNo > std::ssize(stage_.Desc_Artifact_Code)) return;
  Describe(stage_.Desc_Artifact_Code[static_cast<std::size_t>(ImgNo - 1)]);
}

void ArtifactUse::Describe(ArtifactCode code) {
  system().OpenSystemImgMessage({.title = getText("Menu_Manager_194"),
                                 .message = stage_.artifacts.NameAndDescription(code),
                                 .sprite = ArtifactIconPath(code),
                                 .twinkle = false});
}

void ArtifactUse::UseArtifact_Step_1(ArtifactCode code) {
  // A walk goes on under the question, and may have drunk the water bag or run into a battle meanwhile.
  if (!stage_.artifacts.CheckArtifactCount(code) || stage_.views.IsBattleUnderWay()) return;
  const KillReward* reward = KillRewardOf(code);
  if (reward && code == reward->weapon_box && stage_.walk.IsMoving()) {
    // The weapon's card would hide what the walk meets, so the party halts and the box opens once it stands.
    stage_.walk.StopAfterThisStep();
    // The retry goes through the checks above afresh, so it waits again if the party still moves,
    // and gives up if the artifact has gone or a battle has begun.
    return After(kSecondsPerCell, [this, code] { UseArtifact_Step_1(code); });
  }
  stage_.bars.ArtifactTwinkle(code);

  // Returns before any use is taken, so calling the aim off costs nothing.
  if (IsAimed(code)) {
    stage_.views.ChangeStageScreen(StageView::Battle);
    stage_.battle.TargetMarkOnOff(Side::Player, true);
    return Aim(code);
  }
  // These two bags are not used up: UseBloodBag sets its kill count back to 0, and DrinkWaterBag
  // swaps the full bag for an empty one.
  if (code != BloodBag && code != FullWaterBag) stage_.artifacts.ArtifactCountMinus(code);

  if (reward) {
    const int kills = reward->kills().Get(store());
    return code == reward->gold_pocket ? OpenGoldPocket(kills)
                                       : stage_.boxes.OpenWeaponBoxByGrade(WeaponGradeForKills(kills));
  }
  switch (code) {
    case HPPotion:
      ReportUse(code, getText("Stage_Manager_69"));
      for (Unit_Cntr* unit : Party()) unit->vitals.Heal(unit->Max_HP, true);
      return;
    case DangerHPPotion: return UseDangerPotion();
    case BloodBag: return UseBloodBag();
    case FullWaterBag: DrinkWaterBag(); return ReportUse(code);
    case AllSkillScroll:
      for (Unit_Cntr* unit : Party()) unit->skills.SkillReFill();
      return ReportUse(code);
    case PassScroll: keys::ArtifactUse(PassScroll).Set(store(), true); return ReportUse(code);
    default: return;
  }
}

void ArtifactUse::Aim(ArtifactCode code) {
  Targetting_Artifact_Code = code;
  stage_.bars.ShowAimHint(code);
}

// The outcome goes on a second line in its own colour, and is left out when empty, as for the
// scrolls.
void ArtifactUse::ReportUse(ArtifactCode code, const std::string& outcome, std::string_view color) {
  const std::string name = "[" + ArtifactName(lang(), code) + "]";
  std::string message = lang().Format("Stage_Manager_66", Common::TextColorTag(name, Common::GetColorCode("Legend")));
  if (!outcome.empty()) message += "\n" + Common::TextColorTag(outcome, color);
  system().OpenSystemMessage(message, {.twinkle = false});
}

void ArtifactUse::DrinkWaterBag() {
  PlaySound("Well");
  stage_.bars.ArtifactTwinkle(FullWaterBag);
  // Exchanging the code rather than spending a use leaves the party with a bag in its empty form.
  stage_.artifacts.ChangeArtifact(FullWaterBag, EmptyWaterBag);
  stage_.walk.WalkChange(kWaterBagSteps);
}

void ArtifactUse::UseDangerPotion() {
  // A draw of 1 heals each unit by half of its Max_HP; any other draw takes the same amount away.
  if (random().Range(0, 2) == 1) {
    ReportUse(DangerHPPotion, getText("Stage_Manager_68"));
    for (Unit_Cntr* unit : Party()) unit->vitals.Heal(unit->Max_HP * kDangerPotionShare, true);
    return;
  }
  ReportUse(DangerHPPotion, getText("Stage_Manager_67"), "Red");
  for (Unit_Cntr* unit : Party()) {
    // The potion cannot kill. With a Max_HP of 200, a unit at 150 drops to 50, while one at 80
    // would reach -20 and is held at 1. HP is set directly here, so the display and the saved
    // value have to be brought up to date by hand.
    unit->HP = std::max(unit->HP - unit->Max_HP * kDangerPotionShare, 1.0f);
    unit->UpdateUI();
    unit->SaveUnitStageStatus(StageValue::HP);
  }
}

void ArtifactUse::UseBloodBag() {
  // Read before the reset below, since both the message and the healing need the old number.
  const int kills = keys::BloodBag_KillCount().Get(store());
  ReportUse(BloodBag, lang().Format("Stage_Manager_70", kills));
  keys::BloodBag_KillCount().Set(store(), 0);
  for (Unit_Cntr* unit : Party()) {
    if (unit->Tribe != UnitTribe::Vampire) continue;
    // Each kill is worth 1% of the unit's own Max_HP: 30 kills heal 60 on a Max_HP of 200. The
    // share itself is not capped here, so more than 100 kills ask for more than Max_HP.
    unit->vitals.Heal(static_cast<float>(kills) * kBloodBagSharePerKill * unit->Max_HP, true);
  }
}

void ArtifactUse::OpenGoldPocket(int kills) {
  // The kills are multiplied by a rate for the current floor, so the same pocket can pay
  // differently depending on where it is opened. Without kills it pays 0, though its use is
  // already spent.
  const long long gold = kills * PurseGoldPerKill(Floor());
  Common::GoldChange(store(), gold);
  system().OpenSystemMessage(Common::TextColorTag(lang().Format("Stage_Manager_71", gold), "Yellow"));
}

void ArtifactUse::UseArtifact_Step_2(Unit_Cntr& unit) {
  // Copied first, because Aim(None) clears the field and the rest of this step still needs the
  // code.
  const ArtifactCode code = Targetting_Artifact_Code;
  Aim(None);
  stage_.artifacts.ArtifactCountMinus(code);
  ApplyToUnit(code, unit);
  unit.bars.ArtifactDamageValue(code);
  stage_.battle.TargetMarkOff();
  unit.UpdateUI();
  // Undoes the change of screen made in the first step, unless a battle is under way and needs the
  // battle screen.
  if (!stage_.views.IsBattleUnderWay()) stage_.views.ChangeStageScreen(StageView::Map);
}

void ArtifactUse::ApplyToUnit(ArtifactCode code, Unit_Cntr& unit) {
  switch (code) {
    case Beet: return unit.vitals.RegenBehavior(kBeetActionPoints, {.save = true});
    // Stressed adds stress, so the negative amount takes 30 away.
    case Onion: return unit.vitals.Stressed(-kOnionRelief, true);
    case SkillScroll: return unit.skills.SkillReFill();
    case Corn: return unit.vitals.Heal(unit.Max_HP * kCornShare, true);
    case Pill: return unit.vitals.Heal(unit.Max_HP, true);
    case Feather1:
    case DefenceKit: return GrantStageBuff(code, unit, Data_Manager_Cntr::Event_Buff_Time_1);
    case Feather2: return GrantStageBuff(code, unit, Data_Manager_Cntr::Event_Buff_Time_2);
    default: return;
  }
}

void ArtifactUse::GrantStageBuff(ArtifactCode code, Unit_Cntr& unit, float seconds) {
  unit.buffs.AddBuff({.code = code, .duration = seconds});
  // Saved at once, so that the buff is part of the stored run as soon as it is granted.
  stage_.saves.SaveStageData(StageData::UnitBuff);
}

// Forgets both the artifact awaiting confirmation and the one awaiting a target. Neither has been
// spent yet, so nothing is given back. The screen and the target marks are left as they are.
void ArtifactUse::Cancel() {
  Confirm_Use_Artifact_Code = None;
  Aim(None);
}

}  // namespace tormalune
