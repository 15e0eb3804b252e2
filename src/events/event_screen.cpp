/*
 * Puts an event's story and offers on a layout that is built once and then reused. Clear empties
 * it, EventSelectTypeSetting picks the panel and the description, the other setters fill them, and
 * Show brings the result up. The two types picked are kept, because SetPictures, TellStory and
 * SetChoices use them to find their target. The typing sound runs from Clear until the story is
 * typed out or the screen is hidden.
 */
#include "events/event_screen.h"

#include "battle/unit/unit_cntr.h"
#include "content/artifacts.h"
#include "core/data_manager.h"
#include "platform/format.h"
#include "shell/sound_manager.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kTypingSeconds = 2;
constexpr float kFadeInSeconds = 0.15f;

// Turns a number counted from 1 into an index, so 1 gives the first item. A number of 0 wraps to a
// huge index, and at() throws for it just as for one past the end.
template <typename Items>
auto& Numbered(Items& items, int number) {
  return items.at(static_cast<std::size_t>(number - 1));
}

}  // namespace

EventScreen::EventScreen(Scene& scene, Sound_Manager_Cntr& sound, const EventScreenTaps& taps)
    : sound_(sound), layout_(BuildEventScreen(scene, taps)) {}

void EventScreen::Clear() {
  select_type_.reset();
  for (Node* choice_panel : layout_.panels) choice_panel->Hide();
  // Typing is stopped in each description, not just the current one. A tween left running would
  // complete later and switch off the sound meant for the new story.
  for (const EventDescription& other : layout_.descriptions) {
    tween::Kill(*other.story);
    other.panel->Hide();
  }
  for (const EventGoodsSlot& slot : layout_.goods) slot.card->Hide();
  for (const EventSkillCard& skill : layout_.skills) skill.card->Hide();
  for (const EventUnitCard& unit : layout_.units) unit.card->Hide();
  layout_.renew->Hide();
  layout_.leave->Show();
  layout_.portrait->SetSprite({});
  sound_.TextSFXOn();
}

// Called after the filling, as CloseRanks centres only the children that are shown by then. A
// renewed event finds the screen visible already, so it skips the fade and only the panel pops in.
void EventScreen::Show() {
  if (!layout_.screen->visible()) {
    layout_.screen->Show();
    layout_.screen->opacity = 0;
    tween::OpacityTo(*layout_.screen, 1, kFadeInSeconds).RealTime();
    ui::PopIn(*layout_.portrait_frame);
  }
  if (!select_type_) return;
  // Goods keep their places on the shelf.
  if (select_type_ != EventSelectType::Goods) CloseRanks(panel(*select_type_));
  ui::PopIn(panel(*select_type_));
}

void EventScreen::Hide() {
  sound_.TextSFXOff();
  tween::Kill(*description().story);
  tween::Kill(*layout_.screen);
  layout_.screen->Hide();
}

void EventScreen::EventSelectTypeSetting(EventSelectType SelectType, EventDescType DescType,
                                         std::string_view DescButton_Str) {
  select_type_ = SelectType;
  desc_type_ = DescType;
  panel(SelectType).Show();
  description().panel->Show();
  layout_.leave->SetVisible(!DescButton_Str.empty());
  if (!DescButton_Str.empty()) layout_.leave->SetLabel(DescButton_Str);
}

void EventScreen::SetPortrait(std::string_view sprite) { layout_.portrait->SetSprite(sprite); }

void EventScreen::SetPictures(std::span<const ArtifactCode> artifacts) {
  const std::vector<Image*>& pictures = description().pictures;
  // Too many artifacts make at() throw; too few leave the later pictures unchanged.
  for (std::size_t i = 0; i < artifacts.size(); ++i) pictures.at(i)->SetSprite(ArtifactIconPath(artifacts[i]));
}

void EventScreen::TellStory(std::string_view story) {
  tween::TypeText(*description().story, story, kTypingSeconds).OnComplete([this] { sound_.TextSFXOff(); });
}

// An empty caption hides its button without renumbering the rest: with {"", "No"} button 1 is
// hidden and "No" is still button 2.
void EventScreen::SetChoices(std::span<const std::string> captions) {
  const auto& choices = select_type_ == EventSelectType::FourChoices ? layout_.four_choices : layout_.three_choices;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const bool offered = i < captions.size() && !captions[i].empty();
    choices[i].button->SetVisible(offered);
    if (offered) choices[i].caption->SetText(captions[i]);
  }
}

void EventScreen::ShowGoods(int slot_no, const EventGoods& goods) {
  const EventGoodsSlot& slot = Numbered(layout_.goods, slot_no);
  slot.picture->SetItem(goods.sprite, goods.grade);
  slot.picture->picture().color = goods.tint;
  slot.star->SetTier(goods.star_tier);
  slot.price->SetLabel(std::to_string(goods.price));
  slot.card->Show();
}

void EventScreen::HideGoods(int slot_no) { Numbered(layout_.goods, slot_no).card->Hide(); }

void EventScreen::ShowRenewal(std::string_view caption) {
  layout_.renew->SetLabel(caption);
  layout_.renew->Show();
}

void EventScreen::ShowSkill(int card_no, const EventSkillOffer& skill) {
  const EventSkillCard& card = Numbered(layout_.skills, card_no);
  card.picture->SetSprite(skill.sprite);
  card.level->SetText("LV." + std::to_string(skill.level));
  card.name->SetPlainText(skill.name);
  card.uses_badge->SetVisible(!skill.uses.empty());
  card.uses->SetText(skill.uses);
  card.choose->SetLabel(skill.caption);
  card.choose->SetInteractable(skill.can_rise);
  card.card->Show();
}

void EventScreen::ShowUnit(int card_no, const Unit_Cntr& unit) {
  const EventUnitCard& card = Numbered(layout_.units, card_no);
  card.portrait->SetSprite("Sprite/Portrait/" + ToString(unit.SkinType));
  card.hp->SetValue(unit.HP, unit.Max_HP);
  // Rounded up, so a unit with 0.4 HP left reads 1 and not 0.
  card.hp->SetLabel(Format("{0}/{1}", CeilToInt(unit.HP), CeilToInt(unit.Max_HP)));
  card.stress->SetValue(unit.Stress, Data_Manager_Cntr::Max_Stress);
  card.stress_value->SetText(std::to_string(RoundToNearest(unit.Stress)));
  card.name->SetPlainText(unit.unitClass.Name);
  card.card->Show();
}

// The enum value is the index, so the order of EventSelectType must match that of the panels in
// the layout.
Node& EventScreen::panel(EventSelectType type) const { return *layout_.panels.at(static_cast<std::size_t>(type)); }

const EventDescription& EventScreen::description() const {
  return layout_.descriptions.at(static_cast<std::size_t>(desc_type_));
}

}  // namespace tormalune
