/*
 * Leads from the objects of the hall to the lobby's screens and holds what those screens share:
 * the unit on show, the wallets and the flag that the lobby is being left. A screen is built at
 * its first request and then kept, so its handlers and widgets serve each later opening. The way
 * to the dungeon list first passes the recruits and stored pieces that still wait. Every departure
 * for the stage goes through LeaveForDungeon.
 */
#include "lobby/menu_manager.h"

#include <utility>

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "lobby/books/artifact_book.h"
#include "lobby/books/stat_detail_screen.h"
#include "lobby/books/tip_browser.h"
#include "lobby/cosmetics/cosmetic_screen.h"
#include "lobby/equipment/equip_rules.h"
#include "lobby/equipment/equipment_screen.h"
#include "lobby/equipment/inventory_rules.h"
#include "lobby/equipment/temp_inven_screen.h"
#include "lobby/formation/formation_screen.h"
#include "lobby/room/lobby_room.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/units/illust_viewer.h"
#include "lobby/units/recruit_screen.h"
#include "lobby/units/skill_screen.h"
#include "lobby/units/unit_screen.h"
#include "shell/items/set_info_screen.h"
#include "shell/shell.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kGoldWidth = 200;
constexpr float kDiamondWidth = 156;
constexpr float kCounterGap = 18;

// `right` is the counter's right edge, while the position passed on is its centre. With a wallet
// ending at R, the diamonds are centred at R - 78 and the gold at R - 156 - 18 - 100 = R - 274.
Text& AddWalletCounter(Node& top_bar, std::string name, float right, float width, std::string_view icon) {
  Text& count = ui::AddCounter(top_bar, std::move(name),
                               {.at = {right - width / 2, 0}, .width = width, .icon = icon, .anchor = ui::kRight})
                    .label();
  count.SetName("Txt_Count");
  return count;
}

}  // namespace

// The room receives this object while it is still being constructed. The shell and the items come
// earlier in the member order and are ready, but the screen pointers are not, so the room's
// constructor may store tap handlers but must not open a screen.
Menu_Manager_Cntr::Menu_Manager_Cntr(Scene& scene, Shell& shell)
    : Actor(scene),
      shell_(shell),
      items_(store(), random(), [&shell](std::string_view clip) { shell.sound.CallClipByName(clip); }),
      room_(std::make_unique<LobbyRoom>(*this)) {
  BuildTopBar();
}

// Defined here because the header only declares the screen classes, and unique_ptr needs the
// complete types to delete them.
Menu_Manager_Cntr::~Menu_Manager_Cntr() = default;

FormationScreen& Menu_Manager_Cntr::formation() { return Built(formation_); }
EquipmentScreen& Menu_Manager_Cntr::equipment() { return Built(equipment_); }
TempInvenScreen& Menu_Manager_Cntr::temp_inven() { return Built(temp_inven_); }
SkillScreen& Menu_Manager_Cntr::skills() { return Built(skills_); }
IllustViewer& Menu_Manager_Cntr::illust() { return Built(illust_); }
Shop_Manager_Cntr& Menu_Manager_Cntr::shop() { return Built(shop_); }

// Each kind has a screen of its own: value 1 uses slot 0. None would wrap around to a huge index,
// which at() rejects with an exception.
CosmeticScreen& Menu_Manager_Cntr::cosmetics(CosmeticKind kind) {
  // The enumerators begin after None.
  return Built(cosmetics_.at(static_cast<std::size_t>(kind) - 1), kind);
}

SetInfoScreen& Menu_Manager_Cntr::set_info() {
  if (!set_info_) {
    Node& canvas = ui::AddCanvas(scene(), "Canvas_SetInfo", ui::Layer::Card);
    set_info_ = &canvas.Add<SetInfoScreen>("Screen_SetInfo", "Menu_Manager_148");
    shell_.system.OnBack(BackOrder::SetInfo, *set_info_, [this] { set_info_->CloseSetInfo(); });
  }
  return *set_info_;
}

void Menu_Manager_Cntr::BuildTopBar() {
  Image& bar = ui::AddTopBar(ui::AddCanvas(scene(), "Canvas_Main", ui::Layer::Bar), "Screen_Main");
  ui::AddText(bar, "Txt_Title",
              {.at = {-616, 0}, .key = "Lobby_Title", .style = ui::kTitle, .align = Align::Left, .anchor = ui::kLeft});
  ui::AddButton(bar, "Btn_Option",
                {.at = {604, 0}, .size = {60, 58}, .icon = ui::art::kCog, .anchor = ui::kRight, .on_tap = [this] {
                   shell_.options.OpenOptionScreen();
                 }});
  AddWallet(bar, 76);
}

void Menu_Manager_Cntr::AddWallet(Node& top_bar, float right_margin) {
  const float right = kCanvasSize.x / 2 - right_margin;
  Text& gold = AddWalletCounter(top_bar, "Gold", right - kDiamondWidth - kCounterGap, kGoldWidth, ui::art::kCoin);
  Text& diamonds = AddWalletCounter(top_bar, "Diamond", right, kDiamondWidth, ui::art::kDiamond);
  // The pointers stay in the list as long as the menu does, so a top bar with a wallet must not be
  // destroyed before it.
  wallets_.push_back({&gold, &diamonds});
  GoldAndDiamondUpdate();
}

void Menu_Manager_Cntr::GoldAndDiamondUpdate() {
  for (const Wallet& wallet : wallets_) {
    wallet.diamonds->SetText(NumberText(keys::Diamond().Get(store())));
    wallet.gold->SetText(NumberText(keys::Gold().Get(store())));
  }
}

void Menu_Manager_Cntr::clickMenuObject(MenuType type) {
  switch (type) {
    case MenuType::UnitManage: return OpenUnitScreen();
    case MenuType::DungeonList: return OpenDungeonList();
    case MenuType::GoDungeon: return GoDungeon();
    case MenuType::TempInven: return temp_inven().OpenTempInven();
    case MenuType::ArtifactBook: return Built(artifact_book_).OpenArtifactBook();
    case MenuType::Shop: return shop().OpenShopScreen();
    case MenuType::Tip: return Built(tips_).OpenTipScreen();
    // Until an action is set, a tap on the ranking does nothing.
    case MenuType::Ranking: return open_ranking ? open_ranking() : void();
    case MenuType::None: return;
  }
}

void Menu_Manager_Cntr::OpenUnitScreen() { Built(unit_screen_).OpenUnitScreen(); }

// This may change Screen_Unit_UnitNo, so read the number after the call and not before.
void Menu_Manager_Cntr::LoadScreenUnit() {
  // A damaged profile may have lost the fighter shown last: the screen goes on to the next one there is.
  if (!UnitKeys(Screen_Unit_UnitNo).InUse(store()))
    Screen_Unit_UnitNo = NeighbourUnitNo(store(), Screen_Unit_UnitNo, 1);
  ScreenUnitClass = Unit::Load(store(), Screen_Unit_UnitNo);
}

void Menu_Manager_Cntr::OpenUnitDetailScreen() { Built(stat_detail_).OpenStatDetailScreen(); }

void Menu_Manager_Cntr::AutoEquip() {
  EquipBestPieces(store(), Screen_Unit_UnitNo);
  room_->ChangeWeapon(Screen_Unit_UnitNo);
}

void Menu_Manager_Cntr::UnAutoEquip() {
  UnequipAllPieces(store(), items_, Screen_Unit_UnitNo);
  room_->ChangeWeapon(Screen_Unit_UnitNo);
}

// The class text appears twice in the path: Archer with a princess skin gives
// "Archer/Princess/Archer_Captain". Other skins put their tribe in the middle.
void Menu_Manager_Cntr::PlayCaptainVoice(int unit_no) {
  const UnitSkinType skin_type = UnitKeys(unit_no).SkinType().Get(store());
  shell_.sound.CallVoice(Format("{0}/{1}/{0}_Captain", EnumText(skin_type.unit_class),
                                skin_type.princess ? "Princess" : EnumText(skin_type.tribe)));
}

void Menu_Manager_Cntr::ClickArtifactImg(ArtifactCode code) {
  const ArtifactInfo artifact = Common::GetArtifactInfoByCode(store(), shell_.lang, code);
  shell_.system.OpenSystemImgMessage(
      {.title = artifact.Name, .message = artifact.Desc, .sprite = ArtifactIconPath(code)});
}

// Whatever the last run left waiting is dealt with before the next one.
void Menu_Manager_Cntr::OpenDungeonList() {
  constexpr int kFirstRecruit = Data_Manager_Cntr::FirstRecruitNo;
  if (UnitKeys(kFirstRecruit).InUse(store())) return Built(recruits_).OpenTempUnit(kFirstRecruit);
  if (TempInvenHoldsPiece(store())) return temp_inven().OpenTempInven();
  // Reached only when no recruit and no stored piece waits; the earlier returns leave the count
  // untouched.
  keys::TempWeaponCount().Set(store(), 0);
  formation().OpenPositionScreen();
}

void Menu_Manager_Cntr::GoDungeon() {
  const bool has_saved_run = !keys::StageData_MapDetail().Get(store()).empty();
  // Only position 1 is looked at, and only a start without a saved run depends on it.
  const bool has_leader = UnitKeys(keys::PositionUnitNo(1).Get(store())).InUse(store());
  if (!has_saved_run && !has_leader) return shell_.system.ShowMessage("Menu_Manager_166");
  LeaveForDungeon();
}

bool Menu_Manager_Cntr::LeaveForDungeon() {
  // exchange sets the flag and returns its old value: the first call sees false and goes on, a
  // second sees true and stops. Nothing resets the flag, and callers such as EnterDungeon_Step_2
  // rely on that to act once.
  if (std::exchange(GoDungeonYN, true)) return false;
  shell_.system.FadeToScene("Stage");
  shell_.system.ScreenTouchOn();
  return true;
}

}  // namespace tormalune
