/*
 * Draws random artifacts for an offer, either new ones from a numbered pool or ones already in the
 * bag. Both draws pick again when a code does not suit, and give up with `None` after a fixed
 * number of tries. New ones must also pass `IsWorthOffering`, which turns down what is held or
 * outgrown.
 */
#include "events/artifact_draw.h"

#include <algorithm>

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "platform/random.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

constexpr int kDrawTries = 50;
// Inclusive: on floor 10 the stone is still held back, on floor 11 it may come.
constexpr int kLastFloorWithoutDiamondStone = 10;

/// An artifact that is of no use to whoever holds all that it can become.
struct LesserForm {
  ArtifactCode code;
  ArtifactCode better;
  ArtifactCode other_better = None;
};

// The search stops at the first match, so a code may have only one row. One with two better forms
// names both in it, as `EmptyRing` does.
constexpr LesserForm kLesserForms[] = {
    {EmptyWaterBag, FullWaterBag},
    {Pipe1, Pipe2},
    {PutridMeat, FreshMeat},
    {DangerHPPotion, HPPotion},
    {DragonMolar, DragonHornNeck},
    {SkillReFillGem1, SkillReFillGem2},
    {ElecGloves, ElecGloves_2},
    {ElecLine, ElecGloves_2},
    {BleedingStone, BleedingHealRing},
    {PoisonStone, PoisonHealRing},
    {EmptyRing, BleedingHealRing, PoisonHealRing},
    {HPPendant, DoublePendant},
    {DamagePendant, DoublePendant},
    {ManaShieldStone, ManaShieldPendant},
    {EmptyPendant, ManaShieldPendant},
};

bool IsOutgrown(const Store& store, ArtifactCode code) {
  // With two better forms both must be held: `EmptyRing` stays useful while either healing ring is
  // lacking.
  const auto* form = std::ranges::find(kLesserForms, code, &LesserForm::code);
  return form != std::end(kLesserForms) && Common::CheckArtifactHave(store, form->better) &&
         (form->other_better == None || Common::CheckArtifactHave(store, form->other_better));
}

bool IsWorthOffering(const Store& store, ArtifactCode code) {
  if (code == DiamondStone && keys::Dungeon_Floor().Get(store) <= kLastFloorWithoutDiamondStone) return false;
  return !Common::CheckArtifactHave(store, code) && !IsOutgrown(store, code);
}

bool IsAmong(std::span<const ArtifactCode> codes, ArtifactCode code) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

ArtifactCode DrawNewArtifact(Store& store, Random& random, int pool_no, std::span<const ArtifactCode> on_offer) {
  const std::span<const ArtifactCode> pool = ArtifactPool(pool_no);
  // Picks may repeat, so `None` can come back although a fitting artifact exists. The check for an
  // empty pool keeps `Pick` from being called with nothing to choose from.
  for (int attempt = 0; attempt < kDrawTries && !pool.empty(); ++attempt) {
    const ArtifactCode code = random.Pick(pool);
    if (IsAmong(on_offer, code) || !IsWorthOffering(store, code)) continue;
    // Marked only once accepted, so rejected picks leave no trace in the book.
    keys::ArtifactBook(code).Set(store, true);
    return code;
  }
  return None;
}

ArtifactCode DrawHeldArtifact(const Store& store, Random& random, std::span<const ArtifactCode> on_offer) {
  for (int attempt = 0; attempt < kDrawTries; ++attempt) {
    const ArtifactCode code = Common::GetRandomArtifactCodeiHave(store, random);
    if (!IsAmong(on_offer, code)) return code;
  }
  return None;
}

}  // namespace tormalune
