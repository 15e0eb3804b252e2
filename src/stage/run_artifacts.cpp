/*
 * Changes the artifacts held during a run and brings everything that depends on them up to date. A
 * change goes through ArtifactBag into the store, then to the bar, and ends in CheckArtifact,
 * which works the effects out again from what is held instead of adding or subtracting
 * differences. CheckStress and the text methods only read.
 */
#include "stage/run_artifacts.h"

#include <algorithm>

#include "battle/unit/unit_cntr.h"
#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "effects/ani_manager.h"
#include "stage/artifact_bag.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr int kBootsWalkBonus = 10;
constexpr float kPipe1StressCut = 0.2f;
constexpr float kPipe2StressCut = 0.5f;

}  // namespace

void RunArtifacts::GetArtifact(ArtifactCode code, int UseCanCount) {
  ArtifactBag(store()).Add(code, UseCanCount);
  stage_.bars.UpdateArtifactStatus();
  stage_.bars.ArtifactTwinkle(code);
  CheckArtifact();
}

bool RunArtifacts::ChangeArtifact(ArtifactCode Before, ArtifactCode After, int Count) {
  if (!ArtifactBag(store()).Replace(Before, After, Count)) return false;
  stage_.bars.ArtifactTwinkle(After);
  CheckArtifact();
  return true;
}

void RunArtifacts::RemoveArtifact(ArtifactCode ArtiCode, float DelayTime) {
  if (!ArtifactBag(store()).Remove(ArtiCode)) return;
  stage_.bars.UpdateArtifactStatusIn(DelayTime);
  CheckArtifact();
}

void RunArtifacts::ArtifactCountMinus(ArtifactCode ArtiCode, bool Remove_YN) {
  const auto uses_left = ArtifactBag(store()).Spend(ArtiCode);
  if (!uses_left) return;
  // With 2 uses, spending one leaves 1 and redraws the bar; spending the last leaves 0 and removes
  // the artifact if that is wanted.
  if (*uses_left > 0) {
    stage_.bars.UpdateArtifactStatus();
  } else if (Remove_YN) {
    // The artifact leaves the bag and loses its effects at once; only the bar waits, for as long
    // as the icon flashes.
    RemoveArtifact(ArtiCode, kIconFlashSeconds);
  }
}

bool RunArtifacts::CheckArtifactCount(ArtifactCode ArtiCode) const { return ArtifactBag(store()).UsesOf(ArtiCode) > 0; }

void RunArtifacts::CheckArtifact() {
  stage_.battle.CheckPositionBuff();
  for (Unit_Cntr* unit : Party()) {
    unit->LoadInfo_UC();
    unit->buffs.CheckBuff();
    unit->UpdateUI();
  }
  stage_.map.UpdateEnemyPowerLabels();
  stage_.map.MakeMapTile();

  // Played off screen, so that the real blast finds its pictures ready.
  if (Holds(ArtifactCode::Bomb) || Holds(ArtifactCode::TimeBomb)) {
    stage_.battle.effects().CallAni(
        {.name = "Ani_Blast", .position = stage_.battle.effect_anchor().WorldPosition(), .scale = {4.5f, 4.5f}});
  }

  const int boots = Holds(ArtifactCode::BehaviorBoots) + Holds(ArtifactCode::PlateBoots);
  // Starts from the stored maximum each time, so repeated calls do not pile up the bonus: 100
  // becomes 110 with one pair of boots and 120 with both.
  stage_.Max_Walk_Count = SaturatingStockSum(keys::Max_Walk_Count().Get(store()), boots * kBootsWalkBonus);
  // Losing boots can cost steps: 115 left under a maximum of 120 become 110 when it falls to 110.
  // Gaining boots raises only the maximum.
  stage_.Walk_Count = std::min(stage_.Walk_Count, stage_.Max_Walk_Count);
  stage_.bars.UpdateStageStatus();
}

float RunArtifacts::CheckStress(float Stress) const {
  // Relief and zero pass unchanged, so the pipes never weaken a reduction of stress.
  if (Stress <= 0) return Stress;
  float cut = 0;
  if (Holds(ArtifactCode::Pipe1)) cut += Stress * kPipe1StressCut;
  // Both cuts are taken from the full amount: 10 stress with both pipes loses 2 and 5 and leaves
  // 3.
  if (Holds(ArtifactCode::Pipe2)) cut += Stress * kPipe2StressCut;
  return Stress - cut;
}

std::string RunArtifacts::NameAndDescription(ArtifactCode code) const {
  const ArtifactInfo info = Common::GetArtifactInfoByCode(store(), lang(), code);
  return Common::TextColorTag(info.Name, Common::GetColorCode("Legend")) + "\n" + info.Desc;
}

std::string RunArtifacts::ColoredDescription(ArtifactCode code) const {
  return Common::TextColorTag(Common::GetArtifactInfoByCode(store(), lang(), code).Desc,
                              Common::GetColorCode("Legend"));
}

}  // namespace tormalune
