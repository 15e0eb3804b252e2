/*
 * Gives a unit its next level and lets the player raise one of its skills along with it. Fill
 * shows an offer for each filled slot, Inspect compares a skill's present and next level without
 * changing either, and Choose raises the unit alone or hands over to RaiseSkill. Skill levels are
 * kept in the store, so a raise is written there first and then brought into the unit by
 * ReloadSkills. Both ways of levelling end in NextReward, while a skill already at its top level
 * leaves the screen open.
 */
#include <ranges>

#include "battle/unit/unit_cntr.h"
#include "core/skill.h"
#include "core/unit_keys.h"
#include "events/event_registry.h"
#include "events/map_event.h"
#include "platform/text.h"
#include "shell/ui/theme.h"

namespace tormalune {
namespace {

/// The next level's column, with each line that is not as it stands in the present column in the colour of a gain.
std::string MarkChanges(std::string_view present, std::string_view next) {
  // The pieces are views into the given text, which has to outlive them. Blank lines are kept as
  // empty pieces, so that positions in the two columns still match.
  const auto lines = [](std::string_view text) {
    std::vector<std::string_view> split;
    for (const auto line : std::views::split(text, '\n')) split.emplace_back(line.begin(), line.end());
    return split;
  };
  const std::vector<std::string_view> before = lines(present);
  const std::string colour = ui::kGood.ToHex();
  std::string marked;
  for (std::size_t i = 0; const std::string_view line : lines(next)) {
    if (i > 0) marked += '\n';
    // Lines are compared by position. With "A : 3" and "B : 5" before, and "A : 3" and "B : 4"
    // after, only the second line is coloured. A line past the end of the old text counts as
    // changed, and a blank line gets no tag.
    const bool changed = !line.empty() && (i >= before.size() || before[i] != line);
    marked += changed ? Common::TextColorTag(line, colour) : std::string(line);
    ++i;
  }
  return marked;
}

/// A unit's next level, alone or with a level for one of its skills.
class LevelUp : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    screen().EventSelectTypeSetting(EventSelectType::SkillCards, EventDescType::Story, getText("Event_Manager_122"));
    screen().SetPortrait("Sprite/Portrait/" + ToString(unit_.SkinType));
    for (int slot_no = 1; slot_no <= kSkillSlotCount; ++slot_no) {
      // Empty slots are passed over without renumbering the rest, because Choose and Inspect read
      // the button as the slot number.
      if (HasSkillIn(slot_no)) screen().ShowSkill(slot_no, OfferOf(slot_no));
    }
    screen().TellStory(JoinLines({lang().Format("Event_Manager_124", EscapeMarkup(unit_.unitClass.Name)),
                                  Texts({"Event_Manager_125", "Event_Manager_126", "Event_Manager_127"})}));
  }

  WayOut Choose(int button) override {
    // The leave button means the level alone, without a skill; it does not refuse the level.
    if (button != kLeaveButton) return HasSkillIn(button) ? RaiseSkill(button) : WayOut::Close;
    unit_.vitals.UnitLevelUp();
    system().ShowMessage("Event_Manager_213");
    return WayOut::NextReward;
  }

  WayOut Inspect(int button) override {
    if (!HasSkillIn(button)) return WayOut::Stay;
    const Skill now = SkillIn(button);
    const std::string present = Column(now, now);
    system().OpenSkillUpgradeDesc(getText("Event_Manager_226"),
                                  {Common::TextColorTag(getText("Event_Manager_224"), "Red"), present},
                                  {Common::TextColorTag(getText("Event_Manager_225"), "Green"),
                                   MarkChanges(present, Column(SkillIn(button, 1), now))},
                                  SkillIconPath(now.Code));
    return WayOut::Stay;
  }

 private:
  bool HasSkillIn(int slot_no) const {
    // The range is tested first, so Slot is not asked for a number outside 1 to kSkillSlotCount. A
    // skill number of 0 marks an empty slot.
    return slot_no >= 1 && slot_no <= kSkillSlotCount && unit_.skills.Slot(slot_no).No != 0;
  }

  // Looks up a skill's data without changing the unit: for a slot at level 2, a levels_ahead of 1
  // answers with level 3.
  Skill SkillIn(int slot_no, int levels_ahead = 0) const {
    const SkillSlot& slot = unit_.skills.Slot(slot_no);
    return Common::GetSkillInfo(store(), unit_.Tribe, unit_.Class, slot.No, slot.LV + levels_ahead, unit_.SkinType);
  }

  EventSkillOffer OfferOf(int slot_no) const {
    const SkillSlot& slot = unit_.skills.Slot(slot_no);
    const Skill skill = SkillIn(slot_no);
    // Uses are shown only for active skills with a limit, such as 2 left out of 5 with the 5 in
    // smaller type; otherwise the text is empty.
    const bool counted = slot.APType == SkillKind::Active && slot.Count != kUnlimitedUses;
    const bool can_rise = slot.LV < skill.Max_LV;
    return {.sprite = SkillIconPath(skill.Code),
            .name = skill.Name(lang()),
            .level = slot.LV,
            .uses = counted ? Format("{0}/<size=15>{1}</size>", slot.Count, slot.MaxCount) : "",
            .caption = getText(can_rise ? "Select" : "Event_Manager_123"),
            .can_rise = can_rise};
  }

  WayOut RaiseSkill(int slot_no) {
    // This copy dates from before the raise, so the name and the count in the message below are
    // those of the former level.
    const Skill skill = SkillIn(slot_no);
    // Leaves before the store or the unit is touched, so picking a skill at its top level doesn't
    // use up the unit's level.
    if (skill.LV >= skill.Max_LV) return WayOut::Stay;

    // The key is made from the skill's own number, not from its slot. The write has to come before
    // any ReloadSkills, which would otherwise load the old level.
    UnitKeys(unit_.UnitNo).Skill_LV(unit_.skills.Slot(slot_no).No).Add(store(), 1);
    if (skill.Code == SkillCode::ShieldSworder_HPUp) RaisePartyHP();
    unit_.vitals.UnitLevelUp();

    const std::string name = skill.Name(lang());
    const std::string refill = skill.Count < kUnlimitedUses ? lang().Format("Event_Manager_215", name) : "";
    system().OpenSystemMessage(
        Common::TextColorTag(JoinLines({lang().Format("Event_Manager_214", name), refill}), "Green"));
    ReloadSkills();
    unit_.UpdateUI();
    // Comes after the reload, so that the refill works on the raised skill, and touches this slot
    // only.
    unit_.skills.SkillReFill(slot_no);
    return WayOut::NextReward;
  }

  void ReloadSkills() {
    unit_.LoadInfo_UC();
    unit_.buffs.CheckPassiveSkill();
    unit_.buffs.CheckBuff();
  }

  /// The passive that raises everybody's maximum HP also heals them by what it adds.
  void RaisePartyHP() {
    // Each maximum is noted before the old buff is removed, so that the healing covers only the
    // difference between the two levels of the passive. A unit that goes from 40 to 46 is healed
    // by 6, not by the whole bonus.
    std::vector<std::pair<Unit_Cntr*, float>> former_maxima;
    for (Unit_Cntr* unit : Party()) {
      former_maxima.emplace_back(unit, unit->Max_HP);
      unit->buffs.RemoveBuff(SkillCode::ShieldSworder_HPUp);
    }
    // The old buff is off every unit before the raised passive is loaded. Each unit then runs its
    // own CheckBuff, because the reload works on unit_ alone and Max_HP is read right after.
    ReloadSkills();
    for (const auto& [unit, former_maximum] : former_maxima) {
      unit->buffs.CheckBuff();
      unit->vitals.Heal(unit->Max_HP - former_maximum, false);
    }
  }

  /// One side of the comparison. Both sides have the rows that the present level calls for.
  std::string Column(const Skill& skill, const Skill& now) const {
    const auto row = [this](std::string_view key, const std::string& value) { return getText(key) + " : " + value; };
    const auto seconds = [this](float time) { return lang().Number(time) + getText("Menu_Manager_13"); };
    // The tests on kind, duration and count all look at `now`. If they looked at `skill`, a row
    // could appear on one side only, and MarkChanges would compare every later line with the wrong
    // one.
    const bool passive = now.APType == SkillKind::Passive;

    std::string text = Format("{0}(LV. {1})\n", skill.Name(lang()), skill.LV);
    text += row("Event_Manager_217", getText(passive ? "Event_Manager_218" : "Event_Manager_219")) + "\n\n";
    text += skill.Desc(lang()) + "\n\n";
    if (!passive) {
      text += row("Event_Manager_220", NumberText(skill.Need_Behavior)) + "\n";
      text += row("Event_Manager_221", seconds(skill.CoolTime)) + "\n";
    }
    // A duration of 0 or without end has no figure worth a row.
    if (now.Duration != 0 && now.Duration != kEndlessDuration) {
      text += row("Event_Manager_222", seconds(skill.Duration)) + "\n";
    }
    // A limited count is shown for any skill; an unlimited one is mentioned only for active
    // skills, so a passive without a limit gets no row.
    if (now.Count != kUnlimitedUses) {
      text += row("System_Manager_24", NumberText(skill.Count) + getText("Event_Manager_223"));
    } else if (!passive) {
      text += row("System_Manager_24", getText("Menu_Manager_10"));
    }
    return text;
  }

  // UC_LevelUpUnit must point to the unit before this event is made. The reference is bound once,
  // so pointing it elsewhere later doesn't change whose level this is.
  Unit_Cntr& unit_ = *events_.UC_LevelUpUnit;
};

}  // namespace

std::unique_ptr<MapEvent> MakeLevelUp(Event_Manager_Cntr& events) { return std::make_unique<LevelUp>(events); }

}  // namespace tormalune
