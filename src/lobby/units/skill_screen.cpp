/*
 * Runs the skill screen on two numbers: the chosen slot and the described skill, where 0 stands
 * for none. Taps change one of them or write a skill number into a slot of the unit in the store,
 * and the affected widgets are then redrawn from the store. The equip control depends on both
 * numbers and on the slot's stored skill, so the methods that change any of these end up
 * refreshing it. Slots and skills are numbered from 1, the layout's vectors from 0.
 */
#include "lobby/units/skill_screen.h"

#include "shell/behaviours.h"

namespace tormalune {
namespace {

constexpr Color kPassiveCostTint = Color::Bytes(100, 100, 100);

/// A cost, a cool time or a number of uses is worth showing only between none and unlimited.
bool IsLimited(float value) { return value > 0 && value < static_cast<float>(kUnlimitedUses); }
bool IsLimited(int value) { return IsLimited(static_cast<float>(value)); }

}  // namespace

SkillScreen::SkillScreen(Menu_Manager_Cntr& menu) : LobbyScreen(menu), layout_(scene()) {
  layout_.screen.back().on_tap = [this] { CloseSkillScreen(); };
  system().OnBack(BackOrder::Skills, layout_.screen, [this] { CloseSkillScreen(); });
  int slot_no = 0;
  for (const SkillSlotCell& slot : layout_.slots) {
    ++slot_no;
    // The number is captured by value, so each button keeps its own; the counter itself is gone
    // once the constructor returns.
    slot.button->on_tap = [this, slot_no] { SelectSkillSot(slot_no); };
    slot.remove->on_tap = [this, slot_no] { UnEquipSkill(slot_no); };
  }
  int skill_no = 0;
  for (const ClassSkillCell& cell : layout_.skills) {
    // The increment happens when the callback is created, not when it is tapped.
    cell.button->on_tap = [this, tapped = ++skill_no] { ClickSkillIcon(tapped); };
  }
  // The described skill is read at the time of the tap. If none is described, this passes 0 and so
  // empties the chosen slot.
  layout_.desc.equip->on_tap = [this] { ChangeSkill(Screen_SkillDesc_No); };
}

// Tribe, class and skin type are read from the store on each call, so the result follows the unit
// now on show.
Skill SkillScreen::SkillOf(int skill_no) const {
  const UnitKeys unit(unit_no());
  return Common::GetSkillInfo(store(), unit.Tribe().Get(store()), unit.Class().Get(store()), skill_no, 1,
                              unit.SkinType().Get(store()));
}

IntKey SkillScreen::SlotKey(int slot_no) const { return UnitKeys(unit_no()).SetSkill_No(slot_no); }

void SkillScreen::OpenSkillScreen(int SkillSlotNo) {
  // The slot must be chosen first, because DrawClassSkills reads it to place the check marks.
  SelectSkillSot(SkillSlotNo);
  for (int slot_no = 1; slot_no <= kSkillSlotCount; ++slot_no) DrawSlot(slot_no);
  DrawClassSkills();
  ShowSkillDesc(SlotKey(SkillSlotNo).Get(store()));
  layout_.screen.Show();
}

void SkillScreen::CloseSkillScreen() {
  // With both numbers at 0, the CloseSkillDesc below looks for no check mark to hide and
  // ShowEquipControl reads no slot key. A mark left on the hidden screen is redrawn at the next
  // opening.
  Screen_Skill_SlotNo = 0;
  Screen_SkillDesc_No = 0;
  layout_.screen.Hide();
  menu().OpenUnitScreen();
  CloseSkillDesc();
}

void SkillScreen::DrawSlot(int slot_no) {
  const SkillSlotCell& slot = layout_.slots[static_cast<std::size_t>(slot_no - 1)];
  // An empty slot stores 0, for which SkillOf gives an empty skill; the socket then shows its
  // plus, and the cost and the remove button are hidden.
  const Skill skill = SkillOf(SlotKey(slot_no).Get(store()));
  const bool passive = skill.APType == SkillKind::Passive;
  slot.socket.Show(skill.empty() ? "" : SkillIconPath(skill.Code));
  slot.remove->SetVisible(!skill.empty());
  slot.cost_mark->SetVisible(!skill.empty());
  slot.cost_disc->color = passive ? kPassiveCostTint : kWhite;
  slot.cost->SetText(passive ? "P" : NumberText(skill.Need_Behavior));
  slot.uses_mark->SetVisible(!passive && IsLimited(skill.Count));
  slot.uses->SetText(NumberText(skill.Count));
}

// Cells beyond the class's number of skills are hidden and skipped: with 7 skills, the eighth cell
// is the first to go. An empty chosen slot gives 0, which matches no cell, so no check mark shows.
void SkillScreen::DrawClassSkills() {
  const int count = Common::GetMaxSkillCount(UnitKeys(unit_no()).Class().Get(store()));
  const int in_chosen_slot = SlotKey(Screen_Skill_SlotNo).Get(store());
  int skill_no = 0;
  for (const ClassSkillCell& cell : layout_.skills) {
    cell.button->SetVisible(++skill_no <= count);
    cell.check->SetVisible(skill_no == in_chosen_slot);
    if (skill_no > count) continue;
    const Skill skill = SkillOf(skill_no);
    const bool active = skill.APType == SkillKind::Active;
    cell.icon->SetSprite(SkillIconPath(skill.Code));
    cell.name->SetText(skill.Name(lang()));
    cell.kind_mark->SetSprite(active ? "Sprite/UI/Button/Circle_Blue_Png" : "Sprite/UI/Button/Circle_Brown_Png");
    cell.kind->SetText(active ? "A" : "P");
    cell.lock->Hide();
  }
}

// The described skill stays as it is, so a player can pick a skill first and the slot for it
// afterwards.
void SkillScreen::SelectSkillSot(int SkillSlotNo) {
  Screen_Skill_SlotNo = SkillSlotNo;
  int slot_no = 0;
  for (const SkillSlotCell& slot : layout_.slots) {
    const bool chosen = ++slot_no == SkillSlotNo;
    slot.ring->SetVisible(chosen);
    SetTwinkleBlack(*slot.ring, chosen);
  }
  ShowEquipControl();
}

void SkillScreen::ClickSkillIcon(int SkillNo) {
  if (SkillNo == Screen_SkillDesc_No) return ChangeSkill(SkillNo);
  ShowSkillDesc(SkillNo);
}

void SkillScreen::ShowSkillDesc(int SkillNo) {
  const Skill skill = SkillOf(SkillNo);
  if (skill.empty()) return CloseSkillDesc();
  // Set before ShowEquipControl, which takes its label and state from it.
  Screen_SkillDesc_No = SkillNo;
  int skill_no = 0;
  for (const ClassSkillCell& cell : layout_.skills) cell.check->SetVisible(++skill_no == SkillNo);

  const SkillDescPanel& panel = layout_.desc;
  panel.hint->Hide();
  panel.details->Show();
  ShowEquipControl();

  const bool active = skill.APType == SkillKind::Active;
  panel.icon->SetSprite(SkillIconPath(skill.Code));
  panel.name->SetText(skill.Name(lang()) + lang().getText(active ? "Menu_Manager_5" : "Menu_Manager_14"));
  panel.level->SetText(Format("LV.{0} ({1} : {2})", skill.LV, lang().getText("Menu_Manager_12"), skill.Max_LV));
  panel.desc->SetText(skill.Desc(lang()));
  panel.numbers->SetVisible(active);
  if (active) ShowSkillNumbers(skill);
}

void SkillScreen::CloseSkillDesc() {
  // Must come before the number is reset, as it tells which cell is marked. The test for 0 keeps
  // the index from going below the first cell.
  if (Screen_SkillDesc_No != 0) layout_.skills.at(static_cast<std::size_t>(Screen_SkillDesc_No - 1)).check->Hide();
  const SkillDescPanel& panel = layout_.desc;
  for (Text* text :
       {panel.name, panel.level, panel.cost, panel.cool_time, panel.uses, panel.duration, panel.area, panel.desc}) {
    text->SetText("");
  }
  Screen_SkillDesc_No = 0;
  panel.hint->Show();
  panel.details->Hide();
  ShowEquipControl();
}

// If the chosen slot holds skill 4, describing 4 switches the control off with the in-slot label,
// describing 7 offers to set it, and describing none offers to empty the slot. If the slot is
// empty and no skill is described, both are 0 and the control is off.
void SkillScreen::ShowEquipControl() {
  ui::PushButton& equip = *layout_.desc.equip;
  equip.SetStyle(Screen_SkillDesc_No == 0 ? ui::ButtonStyle::Neutral : ui::ButtonStyle::Primary);
  // Off where it would change nothing: the skill is in the chosen slot already, or the slot is empty already.
  const bool changes = Screen_Skill_SlotNo == 0 || SlotKey(Screen_Skill_SlotNo).Get(store()) != Screen_SkillDesc_No;
  equip.SetInteractable(changes);
  if (!changes && Screen_SkillDesc_No != 0) return equip.SetLabel(lang().getText("Units_SkillInSlot"));
  equip.SetLabel(lang().getText(Screen_SkillDesc_No == 0 ? "Units_EmptySlot" : "Units_SetSkill"));
}

// Cost and cool time share one fallback text when they are not limited; the number of uses has its
// own.
void SkillScreen::ShowSkillNumbers(const Skill& skill) {
  const auto show = [this](Text& line, std::string_view label_key, const std::string& value) {
    line.SetText(lang().getText(label_key) + " : " + value);
  };
  const std::string none = lang().getText("Menu_Manager_7");
  show(*layout_.desc.cost, "Menu_Manager_6", IsLimited(skill.Need_Behavior) ? NumberText(skill.Need_Behavior) : none);
  show(*layout_.desc.cool_time, "Menu_Manager_8",
       IsLimited(skill.CoolTime) ? lang().Number(skill.CoolTime) + lang().getText("Menu_Manager_13") : none);
  show(*layout_.desc.uses, "Menu_Manager_9",
       IsLimited(skill.Count) ? NumberText(skill.Count) : lang().getText("Menu_Manager_10"));
}

void SkillScreen::ChangeSkill(int SkillNo) {
  // Clearing comes before setting, or the loop would empty the chosen slot again. With skills 3
  // and 5 in slots 1 and 2, putting 5 into slot 1 leaves 5 there and slot 2 empty; skill 3 is no
  // longer equipped.
  for (int slot_no = 1; slot_no <= kSkillSlotCount; ++slot_no) {
    if (SlotKey(slot_no).Get(store()) == SkillNo) SlotKey(slot_no).Set(store(), 0);
  }
  SlotKey(Screen_Skill_SlotNo).Set(store(), SkillNo);
  sound().CallClipByName("EquipWeapon");
  // Another slot may have been emptied too, so the whole screen is redrawn and not just the chosen
  // slot.
  OpenSkillScreen(Screen_Skill_SlotNo);
  ui::PopIn(layout_.slots[static_cast<std::size_t>(Screen_Skill_SlotNo - 1)].socket.icon);
}

void SkillScreen::UnEquipSkill(int SkillSlotNo) {
  SlotKey(SkillSlotNo).Set(store(), 0);
  DrawSlot(SkillSlotNo);
  sound().CallClipByName("UnEquipWeapon");
  // This refreshes the equip control for the slot chosen until now; the selection after it
  // refreshes it once more for the emptied one.
  CloseSkillDesc();
  SelectSkillSot(SkillSlotNo);
}

}  // namespace tormalune
