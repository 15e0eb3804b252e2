/*
 * Runs the unit screen: the constructor wires the buttons once, and OpenUnitScreen() redraws the
 * lot from the store whenever something has changed. Taps on the roster arrive in
 * ChangeScreenUnit(), where the swap and merge flags decide whether they move the unit, do nothing
 * or show another one. Dismissal, stars and floor tickets go to the operations object, which comes
 * back through the menu to redraw.
 */
#include "lobby/units/unit_screen.h"

#include "content/skills.h"
#include "core/keys.h"
#include "lobby/cosmetics/cosmetic_screen.h"
#include "lobby/equipment/equipment_screen.h"
#include "lobby/room/lobby_room.h"
#include "lobby/units/illust_tables.h"
#include "lobby/units/illust_viewer.h"
#include "lobby/units/roster_rules.h"
#include "lobby/units/skill_screen.h"
#include "shell/behaviours.h"

namespace tormalune {
namespace {

constexpr float kBreathFactor = 1.03f;

}  // namespace

UnitScreen::UnitScreen(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      layout_(
          scene(), [&menu](int slot_no) { menu.equipment().ClickUnitWeaponSlot(slot_no); },
          [this](int roster_no) { ChangeScreenUnit(roster_no); }),
      operations_(menu) {
  menu.AddWallet(layout_.screen.top_bar());
  layout_.screen.back().on_tap = [this] { CloseUnitScreen(); };
  system().OnBack(BackOrder::Unit, layout_.screen, [this] { CloseUnitScreen(); });
  // The typed text is ignored here; the handler only redraws, so the new name has to be in the
  // store by the time it runs.
  system().OnInput(InputType::UnitName, [this](const std::string&) { OpenUnitScreen(); });
  BindButtons();
}

void UnitScreen::BindButtons() {
  layout_.rename->on_tap = [this] { system().OpenPopupInput(InputType::UnitName, unit_no()); };
  layout_.auto_equip->on_tap = [this] {
    menu().AutoEquip();
    OpenUnitScreen();
  };
  layout_.unequip_all->on_tap = [this] {
    menu().UnAutoEquip();
    OpenUnitScreen();
  };
  // The buttons are matched to the kinds by position alone, so the layout must hold them in the
  // order of AllOf<CosmeticKind>().
  std::size_t index = 0;
  for (const CosmeticKind kind : AllOf<CosmeticKind>()) {
    layout_.cosmetics[index++]->on_tap = [this, kind] { menu().cosmetics(kind).Open(); };
  }
  int slot_no = 0;
  for (Button* button : layout_.skill_buttons) {
    // The capture copies the number after raising it, so the buttons keep 1, 2, 3 and so on. A
    // reference to slot_no would dangle once this method returns.
    button->on_tap = [this, tapped = ++slot_no] { menu().skills().OpenSkillScreen(tapped); };
  }
  layout_.illust_card->on_tap = [this] { menu().illust().OpenFullIllust(unit_no()); };
  layout_.start_swap->on_tap = [this] { UnitNoChange_Step_1(); };
  layout_.cancel_swap->on_tap = [this] { SetSwapMode(false); };
  layout_.cancel_merge->on_tap = [this] { UnitMerge_Cancel(); };
  layout_.dismiss->on_tap = [this] { operations_.UnitFire_Step_1(); };
  layout_.star_up.button->on_tap = [this] { operations_.StarUpgrade_Step_1(); };
  layout_.floor_10.button->on_tap = [this] { operations_.MaxFloorUp_Step_1(FloorTicket::Ten); };
  layout_.floor_100.button->on_tap = [this] { operations_.MaxFloorUp_Step_1(FloorTicket::Hundred); };
}

void UnitScreen::OpenUnitScreen() {
  // Loading has to come first: ScreenUnitClass is the copy that the illustration and the info
  // below are drawn from, and it would otherwise still describe the state before the change.
  menu().LoadScreenUnit();
  const Unit& unit = menu().ScreenUnitClass;
  layout_.showcase.Show(unit_no());
  SetIllust_UnitScreen(unit.SkinType);
  ShowInfo(unit);
  layout_.roster->Fill([this](int roster_no) { return roster_no == unit_no(); });
  ShowStocks();
  SetSwapMode(false);
  layout_.screen.Show();
}

void UnitScreen::CloseUnitScreen() { layout_.screen.Hide(); }

void UnitScreen::SetIllust_UnitScreen(UnitSkinType skin_type) {
  Image& illust = *layout_.illust;
  // The old breathing goes before the image is placed, and the new one is attached after, because
  // it takes its two ends from the scale just set. A scale of 0.5 breathes up to 0.515; an
  // illustration hidden by a scale of zero stays hidden, as zero times the factor is still zero.
  illust.Detach<Breath_Cntr>();
  PlaceIllustration(illust, skin_type, kUnitScreenIllusts);
  illust.Attach<Breath_Cntr>(illust.scale, illust.scale * kBreathFactor);
}

void UnitScreen::ShowInfo(const Unit& unit) {
  layout_.tribe_and_class->SetText(Common::GetSkinTypeName(lang(), unit.SkinType));
  layout_.class_icon->SetSprite("Sprite/UI/Icon/Class/" + ToString(unit.Class));
  layout_.max_floor->SetText(unit.Max_Floor == 0 ? lang().getText("Units_NoRecord")
                                                 : Common::FloorText(lang(), unit.Max_Floor));
  for (std::size_t i = 0; i < kUnitScreenStats.size(); ++i) {
    layout_.stats[i]->SetText(lang().Decimal(unit.StatValue(kUnitScreenStats[i]), 1));
  }
  for (std::size_t i = 0; i < unit.SetSkill_No.size(); ++i) {
    // The same skill number can mean different skills, so tribe, class and the princess flag go
    // into the code as well. A slot without a skill gets an empty sprite.
    const SkillCode code = SkillCodeOf(unit.Tribe, unit.Class, unit.SetSkill_No[i], unit.SkinType.princess);
    layout_.skills[i].Show(code == SkillCode::None ? "" : SkillIconPath(code));
  }
}

void UnitScreen::ShowStocks() {
  const auto show = [this](const StockButton& button, const IntKey& stock) {
    button.count->SetText("X " + NumberText(stock.Get(store())));
  };
  show(layout_.star_up, keys::SoulStone());
  show(layout_.floor_10, keys::Floor10Ticket());
  show(layout_.floor_100, keys::Floor100Ticket());
}

// In swap mode an occupied number is accepted as a target, and a free one too unless the unit on
// show is the home unit, whose place must not be left empty; that refusal also ends the mode.
// Outside it, a free number only brings a message.
void UnitScreen::ChangeScreenUnit(int UnitNo) {
  const bool in_use = UnitKeys(UnitNo).InUse(store());
  if (UnitNoChange_YN) {
    if (in_use || !IsHomeUnit(unit_no())) return UnitNoChange_Step_2(UnitNo);
    SetSwapMode(false);
    return ShowTwoLines("Menu_Manager_1", "Menu_Manager_2");
  }
  if (UnitMerge_YN) return;
  if (!in_use) return system().ShowMessage("Menu_Manager_3");
  menu().Screen_Unit_UnitNo = UnitNo;
  menu().PlayCaptainVoice(UnitNo);
  OpenUnitScreen();
}

void UnitScreen::UnitNoChange_Step_1() {
  system().ShowMessage("Menu_Manager_169");
  SetSwapMode(true);
}

void UnitScreen::UnitNoChange_Step_2(int ChangeUnitNo) {
  // A tap on the unit's own number changes nothing and leaves the swap mode on, so another target
  // can still be picked.
  if (ChangeUnitNo == unit_no()) return;
  SwapUnits(store(), unit_no(), ChangeUnitNo);
  // Either side of the swap may be the home number, and in both cases another unit now stands in
  // the room.
  if (IsHomeUnit(unit_no()) || IsHomeUnit(ChangeUnitNo)) menu().room().RefreshHomeUnit();
  // The screen follows the unit to its new number. After moving 3 to 7, the same unit is on show
  // as number 7, and whatever was at 7 is now at 3. The reopening also ends the swap mode.
  menu().Screen_Unit_UnitNo = ChangeUnitNo;
  OpenUnitScreen();
  system().ShowMessage("Menu_Manager_170");
}

void UnitScreen::SetSwapMode(bool on) {
  // The flag and the two buttons change together here, so just one of start and cancel is visible,
  // matching what a roster tap will do.
  UnitNoChange_YN = on;
  layout_.start_swap->SetVisible(!on);
  layout_.cancel_swap->SetVisible(on);
}

void UnitScreen::UnitMerge_Cancel() {
  UnitMerge_YN = false;
  layout_.merge->Show();
  layout_.cancel_merge->Hide();
}

}  // namespace tormalune
