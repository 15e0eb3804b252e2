/*
 * Keeps the run's artifacts in the store as numbered slots, reading the count, codes and uses
 * afresh on each call, so the class holds no copy that could go stale. Add and Replace write
 * through Enter, which also raises the held and book flags. Replace and Remove finish in
 * DropFlagIfGone, which deletes the held flag once no slot carries the code. Slots must stay
 * gapless from 1 to the count, because the searches look nowhere else.
 */
#include "stage/artifact_bag.h"

#include <algorithm>

#include "core/keys.h"

namespace tormalune {
namespace {

constexpr int kAmbushEscapeUses = 3;

}  // namespace

int CheckArtifactUseCanCount(ArtifactCode code) {
  return code == ArtifactCode::ExitUnderAttack1 || code == ArtifactCode::ExitUnderAttack2 ? kAmbushEscapeUses : 1;
}

int ArtifactBag::SlotCount() const {
  // A damaged count must not send the searches through millions of slots.
  return std::clamp(keys::Artifact_Have_Count().Get(store_), 0, static_cast<int>(kEnumCount<ArtifactCode>));
}

ArtifactCode ArtifactBag::CodeAt(int slot) const { return keys::ArtifactSlotCode(slot).Get(store_); }

int ArtifactBag::UsesAt(int slot) const { return keys::ArtifactSlotCount(slot).Get(store_); }

std::optional<int> ArtifactBag::FirstSlotOf(ArtifactCode code) const {
  for (int slot = 1, count = SlotCount(); slot <= count; ++slot) {
    if (CodeAt(slot) == code) return slot;
  }
  return std::nullopt;
}

std::optional<int> ArtifactBag::LastSlotOf(ArtifactCode code) const {
  for (int slot = SlotCount(); slot >= 1; --slot) {
    if (CodeAt(slot) == code) return slot;
  }
  return std::nullopt;
}

int ArtifactBag::UsesOf(ArtifactCode code) const {
  const auto slot = LastSlotOf(code);
  return slot ? UsesAt(*slot) : 0;
}

void ArtifactBag::Add(ArtifactCode code, int uses) {
  const int slot = SlotCount() + 1;
  Enter(slot, code, uses);
  keys::Artifact_Have_Count().Set(store_, slot);
}

bool ArtifactBag::Replace(ArtifactCode before, ArtifactCode after, int uses) {
  const auto slot = LastSlotOf(before);
  if (!slot) return false;
  Enter(*slot, after, uses);
  // Must follow Enter: the search then sees the slot's new code, so the flag survives if another
  // slot, or the new code itself, still matches.
  DropFlagIfGone(before);
  return true;
}

bool ArtifactBag::Remove(ArtifactCode code) {
  const auto slot = LastSlotOf(code);
  if (slot) RemoveSlot(*slot);
  return slot.has_value();
}

std::optional<int> ArtifactBag::Spend(ArtifactCode code) {
  const auto slot = LastSlotOf(code);
  if (!slot) return std::nullopt;
  // Only lowers the number. A slot that reaches 0 keeps its place and its held flag until Remove
  // is called.
  return keys::ArtifactSlotCount(*slot).Add(store_, -1);
}

void ArtifactBag::Clear() {
  while (SlotCount() > 0) RemoveSlot(SlotCount());
}

void ArtifactBag::Write(int slot, ArtifactCode code, int uses) {
  keys::ArtifactSlotCode(slot).Set(store_, code);
  keys::ArtifactSlotCount(slot).Set(store_, uses);
}

void ArtifactBag::Enter(int slot, ArtifactCode code, int uses) {
  // Adding ExitUnderAttack1 with 1 use stores 3, while 2 uses are stored as 2.
  Write(slot, code, uses == 1 ? CheckArtifactUseCanCount(code) : uses);
  keys::ArtifactHeld(code).Set(store_, true);
  keys::ArtifactBook(code).Set(store_, true);
}

void ArtifactBag::RemoveSlot(int slot) {
  const ArtifactCode code = CodeAt(slot);
  const int last = SlotCount();
  // Removing slot 2 of 4 copies 3 to 2 and 4 to 3, empties slot 4 and sets the count to 3. The
  // code is read beforehand because this shift overwrites it.
  for (int i = slot; i < last; ++i) Write(i, CodeAt(i + 1), UsesAt(i + 1));
  Write(last, ArtifactCode::None, 0);
  keys::Artifact_Have_Count().Set(store_, last - 1);
  DropFlagIfGone(code);
}

void ArtifactBag::DropFlagIfGone(ArtifactCode code) {
  if (!LastSlotOf(code)) keys::ArtifactHeld(code).Delete(store_);
}

}  // namespace tormalune
