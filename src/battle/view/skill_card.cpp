/*
 * Builds the nodes of one skill button once, in the constructor, and afterwards only rewrites
 * them. Fill sets what depends on the slot's skill and its counts, while ShowReadiness sets what
 * depends on the cooldown and on the unit's points. The two divide the nodes between them:
 * visibility, sprites and most texts belong to the first, tints, bar value, rim and cooldown shade
 * to the second. Neither keeps the slot, so the caller passes it in each time.
 */
#include "battle/view/skill_card.h"

#include "battle/unit/unit_cntr.h"
#include "content/lang_manager.h"
#include "platform/tween.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Vec2 kIconSize{64, 64};
constexpr float kNameWidth = 156;
constexpr float kFactsX = 35;
constexpr float kFactsWidth = 84;
constexpr float kCostBesideBolt = 10;

constexpr float kCooldownAlpha = 0.6f;
constexpr float kCooldownFadeSeconds = 0.15f;
constexpr Color kDimIcon = Color::Hex(0xC4BCDC);
constexpr Color kUnreadyIcon = Color::Hex(0x857CA3);
constexpr Color kUsesLeftColor = Color::Bytes(135, 255, 0);
constexpr Color kUsedUpColor = Color::Bytes(42, 79, 0);

// Runs in the constructor's initialiser list, because the reference content_ must be bound there.
// The socket is a sibling of the returned card, not its parent, so it stays in view when an empty
// slot hides the card.
Node& AddContent(Node& card) {
  ui::AddPanel(card, "Socket", {.size = SkillCard::kSize, .style = ui::PanelStyle::Slot});
  return ui::AddPanel(card, "Card", {.size = SkillCard::kSize, .style = ui::PanelStyle::Card});
}

/// There is room for one line only, so a long text is drawn narrower rather than smaller.
void SetCondensed(Text& label, std::string_view text, float width) {
  label.SetText(text);
  // The larger of the two widths is the divisor, so a text that fits keeps scale 1 and an empty
  // one cannot divide by zero. A name that measures 208 against 156 gets 0.75.
  label.scale.x = width / std::max(label.Measure().x, width);
}

}  // namespace

SkillCard::SkillCard(Scene& scene, std::string name) : Button(scene, std::move(name)), content_(AddContent(*this)) {
  size = kSize;
  shows_press = true;
  ready_rim_ =
      &ui::AddImage(content_, "Ready", {.size = kSize + Vec2{2, 2}, .sprite = ui::art::kRing, .color = ui::kGold});
  name_ = &ui::AddText(content_, "Txt_SkillName", {.at = {0, 33}, .style = ui::kTag});
  AddIcon();
  AddFacts();
}

void SkillCard::AddIcon() {
  Node& holder = ui::AddGroup(content_, "Img_Skill", {.at = {-45, -11}});
  dim_icon_ = &ui::AddImage(holder, "Img_BG", {.size = kIconSize, .color = kDimIcon});
  icon_ = &ui::AddImage(holder, "Img_In", {.size = kIconSize});
  cooldown_ = &ui::AddImage(holder, "Img_CoolTime",
                            {.size = kIconSize, .sprite = ui::art::kRound, .color = ui::kEdge.WithAlpha(0)});
  cooldown_text_ = &ui::AddText(*cooldown_, "Txt_CoolTime", {.style = ui::kDisplay, .color = kWhite, .font_size = 28});
}

void SkillCard::AddFacts() {
  // The uses and the note share this place, which works because Fill shows exactly one of them.
  constexpr Vec2 kSecondLine{kFactsX, -28};
  cost_bar_ = &ui::AddBar(content_, "Slider_Behavior",
                          {.at = {kFactsX, 4}, .size = {kFactsWidth, 30}, .color = ui::BarColor::Blue});
  cost_bolt_ = &ui::AddImage(*cost_bar_, "Bolt", {.at = {-15, 0}, .sprite = "Sprite/Battle/GaugeBolt"});
  cost_ = &ui::AddText(*cost_bar_, "Txt_Value", {.style = ui::kOnArt, .color = kWhite});

  Node& uses = ui::AddGroup(content_, "Img_SkillCount", {.at = kSecondLine});
  uses_backing_ = &ui::AddImage(uses, "Img_In", {.size = {kFactsWidth - 4, 25}, .sprite = ui::art::kRound});
  uses_backing_->opacity = 0.4f;
  uses_ = &ui::AddText(uses, "Txt_Value", {.style = ui::kTag});
  note_ = &ui::AddText(content_, "Txt_Note", {.at = kSecondLine, .style = ui::kCaption});
}

void SkillCard::Fill(const SkillSlot& slot) {
  content_.SetVisible(slot.Code != SkillCode::None);
  // Returns before anything else is written, so the hidden nodes keep the former skill's content
  // until another skill fills the slot.
  if (slot.Code == SkillCode::None) return;
  const Lang_Manager_Cntr lang(services().translations);
  const bool active = slot.APType == SkillKind::Active;
  const bool counted = active && slot.Count != kUnlimitedUses;
  SetCondensed(*name_, SkillName(lang, slot.Code), kNameWidth);
  dim_icon_->SetSprite(SkillIconPath(slot.Code));
  icon_->SetSprite(SkillIconPath(slot.Code));
  icon_->SetVisible(active);

  cost_->SetText(active ? NumberText(slot.NeedBehavior) : "P");
  // The number moves aside to make room for the bolt. A passive skill has no bolt, so its letter
  // stands in the middle.
  cost_->position.x = active ? kCostBesideBolt : 0;
  cost_bolt_->SetVisible(active);
  // ShowReadiness sets the bar's value for passive skills too; hiding the filled part keeps that
  // from showing.
  cost_bar_->filled().SetVisible(active);

  uses_->parent()->SetVisible(counted);
  uses_->SetText(Format("{0}/<Size=15>{1}</size>", slot.Count, slot.MaxCount));
  uses_backing_->color = slot.Count == 0 ? kUsedUpColor : kUsesLeftColor;
  note_->SetVisible(!counted);
  SetCondensed(*note_, active ? "<size=28>∞</size>" : lang.getText("Battle_Passive"), kFactsWidth);
}

void SkillCard::ShowReadiness(const SkillSlot& slot, const Unit_Cntr& unit) {
  const bool cooling = slot.FillAmount < 1;
  // The text left by the last call serves as the memory of whether the skill was cooling, so it
  // must be read before SetText below replaces it. The fade starts only when the state changes;
  // started with every tick, it would be killed and begun again before it got anywhere.
  const bool was_cooling = !cooldown_text_->text().empty();
  if (cooling != was_cooling) {
    tween::Kill(*cooldown_);
    tween::FadeTo(*cooldown_, cooling ? kCooldownAlpha : 0, kCooldownFadeSeconds);
  }
  // FillAmount runs up to 1 as the skill recovers, so this is the time still to wait: 8 seconds at
  // 0.25 leave 8 - 2 = 6.
  const float cooling_for = slot.CoolTime - slot.CoolTime * slot.FillAmount;
  cooldown_text_->SetText(cooling ? Lang_Manager_Cntr(services().translations).Decimal(cooling_for, 1) : "");
  const float cost = static_cast<float>(slot.NeedBehavior);
  // Three points towards a cost of 4 give 0.75. A skill that costs nothing gets a full bar instead
  // of a division by zero.
  cost_bar_->SetValue(cost > 0 ? static_cast<float>(unit.Behavior) / cost : 1);

  const bool ready = slot.APType == SkillKind::Active && unit.skills.CanUse(slot);
  ready_rim_->SetVisible(ready);
  // A cooling skill keeps its bright icon, as the shade over it already tells the state. The dull
  // tint is left for a skill that has cooled down but that CanUse still refuses.
  icon_->color = ready || cooling ? kWhite : kUnreadyIcon;
  name_->color = ready ? ui::kCream : ui::kDim;
}

}  // namespace tormalune
