/*
 * Runs each buff's clock from its icon and keeps the icons in a pool. CallBuff moves an icon to a
 * unit's row and begins it; from then on its timer drains the rim, acts once a second and asks the
 * unit to remove the buff when the time is up. UnCallBuffIcon takes the icon back and closes the
 * gap. Any tick may end in that return, so code that follows one has to check unit_ again.
 */
#include "battle/view/buff_icon.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "platform/format.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr std::string_view kTimer = "BuffIconUpdate";
// Has to agree with kBattleTickSeconds, the interval of the timer.
constexpr int kTicksPerSecond = 5;
/// A little over the second in which it is renewed.
constexpr float kFloorBoonSeconds = 1.3f;

constexpr float kIconScale = 1.1f;
constexpr Vec2 kRimSize{29, 29};
// Smaller than the rim by 4, which leaves 2 of the rim visible on each side.
constexpr Vec2 kPictureSize{25, 25};

Color RimColor(BuffColor color) {
  switch (color) {
    case BuffColor::Red: return Color::Bytes(255, 0, 0);
    case BuffColor::Blue: return Color::Bytes(0, 180, 255);
    default: return kWhite;
  }
}

Image& AddRim(Node& icon, std::string name, Color color) {
  return ui::AddImage(icon, std::move(name), {.size = kRimSize, .sprite = "Sprite/Battle/BuffRim", .color = color});
}

// Two rims lie on each other: as the upper one drains, the dark one beneath shows the time that
// has passed.
Image& AddClockRim(Node& icon) {
  AddRim(icon, "Img_BG", ui::kEdge);
  Image& rim = AddRim(icon, "Img_Skill_Top", kWhite);
  rim.fill_mode = FillMode::CounterClockwise;
  return rim;
}

bool IsRegeneration(BuffCode code) {
  return code == SkillCode::WhiteMage_OneRegenEnergy || code == SkillCode::WhiteMage_AllRegenEnergy ||
         code == Boon::FloorBuffGreen;
}

void LineUp(const Node& row) {
  for (int i = 0; i < row.ChildCount(); ++i) row.Child(i).position = UnitBarsLayout::BuffPosition(i);
}

}  // namespace

BuffIcon_Cntr::BuffIcon_Cntr(Scene& scene, std::string name)
    : Node(scene, std::move(name)),
      Image_Skill_Top(AddClockRim(*this)),
      picture_(ui::AddImage(Add("Img_Skill"), "Img", {.size = kPictureSize})),
      TxtStackCount(ui::AddText(*this, "Txt_Count", {.at = {15, -7}, .style = ui::kTag, .align = Align::Right})) {
  scale = {kIconScale, kIconScale};
}

// Sets every field that an earlier use of the pooled icon may have left behind.
void BuffIcon_Cntr::Begin(Unit_Cntr& unit, const BuffRequest& request) {
  unit_ = &unit;
  buff = request;
  BuffFillAmount = 1;
  ticks_ = 0;
  SetName(std::string(buff.code.text()));
  // Uses the name set just before, so these two steps can't be swapped.
  picture_.SetSprite("Sprite/UI/Icon/Skill/Skill_" + name());
  Image_Skill_Top.color = RimColor(buff.color);

  BuffIconUpdate();
  const bool acts_without_end = FloorBoonOf(buff.code) != Boon::None || buff.code == SkillCode::Axer_Berserker;
  // The first tick may already have ended the buff, as it does for a duration of 0; unit_ is then
  // null and no timer may start. An endless buff gets a timer only if it has something to do each
  // second.
  if (unit_ && (CountsDown() || acts_without_end)) {
    Every(kTimer, kBattleTickSeconds, kBattleTickSeconds, [this] { BuffIconUpdate(); });
  }
}

void BuffIcon_Cntr::End() {
  // A timer left running would act through a null unit_.
  Stop(kTimer);
  unit_ = nullptr;
  SetName("BuffIcon");
}

bool BuffIcon_Cntr::CountsDown() const {
  return buff.duration != kEndlessDuration && !Common::CheckPassiveBuff(buff.code.text());
}

void BuffIcon_Cntr::BuffIconUpdate() {
  // Counted down in these very terms: the rounding decides on which tick a buff ends.
  if (CountsDown()) BuffFillAmount = buff.duration > 0 ? BuffFillAmount - 2 / (buff.duration * 10) : 0;
  Image_Skill_Top.fill = std::max(BuffFillAmount, 0.0f);

  // Comes before the removal below, so the last tick still counts: a poison of 3 seconds bites on
  // ticks 5, 10 and 15. Begin's own tick is the first of them.
  if (++ticks_ % kTicksPerSecond == 0) ActOnceASecond();
  // What was just done may have cost the unit this buff, and the icon with it.
  if (!unit_) return;

  if (const Buff* held = unit_->FindBuff(buff.code)) ShowCount(held->Count);
  if (BuffFillAmount <= 0) unit_->buffs.RemoveBuff(buff.code);
}

void BuffIcon_Cntr::ShowCount(int count) { TxtStackCount.SetText(count != 0 ? NumberText(count) : ""); }

void BuffIcon_Cntr::ActOnceASecond() {
  if (buff.code == UnitStatus::Poison) {
    unit_->statuses.PoisonDo();
  } else if (buff.code == UnitStatus::Bleeding) {
    unit_->statuses.BleedingDo();
  } else if (IsRegeneration(buff.code)) {
    unit_->vitals.DotHeal(buff.level);
  } else if (buff.code == SkillCode::Axer_Berserker) {
    unit_->buffs.CheckBuff();
  } else if (const Boon boon = FloorBoonOf(buff.code); boon != Boon::None) {
    SpreadFloor(boon);
  }
}

void BuffIcon_Cntr::SpreadFloor(Boon boon) {
  if (unit_->Position == FormationPosition::Ready) return;
  // Enemies lay only the red floor.
  const BattleSide& side = boon == Boon::FloorBuffRed ? unit_->allies() : unit_->battle().party();
  // With a reach of 1, a unit at position value 2 covers 1 to 3, itself included.
  const int reach = unit_->HasBuff(SkillCode::Shaman_FloorBuffUp) ? kPartySize : 1;
  for (Unit_Cntr* ally : side.Units()) {
    if (std::abs(static_cast<int>(ally->Position) - static_cast<int>(unit_->Position)) > reach) continue;
    // Laid again every second, the boon fades by itself soon after its source stops or moves away.
    ally->buffs.AddBuff({.code = boon, .level = buff.level, .duration = kFloorBoonSeconds});
  }
}

BuffIcon_Manager_Cntr::BuffIcon_Manager_Cntr(Scene& scene) : StackBuffIcon(scene.world().Add("StackBuffIcon")) {
  StackBuffIcon.Hide();
}

void BuffIcon_Manager_Cntr::CallBuff(Unit_Cntr& unit, const BuffRequest& request) {
  if (StackBuffIcon.ChildCount() == 0) StackBuffIcon.Add<BuffIcon_Cntr>("BuffIcon");
  // The cast holds because only BuffIcon_Cntr nodes are put into this pool.
  auto& icon = static_cast<BuffIcon_Cntr&>(StackBuffIcon.Child(StackBuffIcon.ChildCount() - 1));
  // The move comes before Begin, whose first tick can send the icon back to the pool. In the other
  // order, a finished icon would be pulled into the row.
  icon.SetParent(unit.bars.buff_row());
  LineUp(unit.bars.buff_row());
  icon.Begin(unit, request);
}

void BuffIcon_Manager_Cntr::UnCallBuffIcon(BuffIcon_Cntr& icon) {
  // Remembered now, since the icon's parent is the pool by the time the row is lined up.
  const Node& row = *icon.parent();
  icon.End();
  icon.SetParent(StackBuffIcon);
  LineUp(row);
}

}  // namespace tormalune
