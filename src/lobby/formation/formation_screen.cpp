/*
 * Turns taps on the preparation screen into store changes and redraws the widgets from the store,
 * which holds the party, the chosen floor and the supplies. Redrawing the party ends with the
 * floor panel, because the entry check depends on the party as well as on the floor and the gold.
 * Buying a supply and entering the dungeon take two steps, joined by a confirm type that the
 * constructor registers and the first step opens.
 */
#include "lobby/formation/formation_screen.h"

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit_keys.h"
#include "lobby/room/lobby_room.h"
#include "shell/behaviours.h"

namespace tormalune {
namespace {

std::string_view EntryLabelKey(DungeonEntry entry) {
  switch (entry) {
    case DungeonEntry::PartyIncomplete: return "Menu_Manager_166";
    case DungeonEntry::FloorTooDeep: return "Menu_Manager_167";
    case DungeonEntry::GoldShort: return "Menu_Manager_144";
    case DungeonEntry::Allowed: break;
  }
  return "Menu_Manager_168";
}

// The constructor and step 1 must build the same text, or a confirmed purchase would not reach its
// handler. The code in it keeps the supplies apart.
std::string SupplyConfirmType(const Supply& supply) { return "Supply_" + ToString(supply.code); }

}  // namespace

FormationScreen::FormationScreen(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      layout_(BuildFormationLayout(scene(), [this](int roster_no) { SelectPositionUnit(roster_no); })) {
  menu.AddWallet(layout_.screen->top_bar());
  layout_.screen->back().on_tap = [this] { ClosePositionScreen(); };
  system().OnBack(BackOrder::Formation, *layout_.screen, [this] { ClosePositionScreen(); });

  int position = 0;
  for (const PositionPortrait& portrait : layout_.portraits) {
    // The init-capture takes the raised value when the handler is made, so the first portrait
    // keeps 1 and the second keeps 2, whatever the counter does later.
    portrait.button->on_tap = [this, tapped = ++position] { SelectPosition(tapped); };
  }
  for (std::size_t i = 0; i < kSupplies.size(); ++i) {
    layout_.supplies[i].purchase->on_tap = [this, i] { Purchase_Supply_Step_1(kSupplies[i]); };
    layout_.supplies[i].picture->on_tap = [&menu, i] { menu.ClickArtifactImg(kSupplies[i].code); };
    system().OnConfirm(SupplyConfirmType(kSupplies[i]), [this, i] { Purchase_Supply_Step_2(kSupplies[i]); });
  }
  layout_.start_floor.prev->on_tap = [this] { FloorChange(FloorStep::Prev); };
  layout_.start_floor.next->on_tap = [this] { FloorChange(FloorStep::Next); };
  layout_.start_floor.enter->on_tap = [this] { EnterDungeon_Step_1(); };
  system().OnConfirm("EnterDungeon", [this] { EnterDungeon_Step_2(); });
}

void FormationScreen::OpenPositionScreen() {
  menu().room().SetPanning(false);
  layout_.roster->Fill([this](int roster_no) { return PositionOfUnit(store(), roster_no) != 0; });
  ShowParty();
  ShowSupplies();
  layout_.screen->Show();
}

void FormationScreen::ClosePositionScreen() {
  menu().room().SetPanning(true);
  layout_.screen->Hide();
}

void FormationScreen::ShowParty() {
  int position = 0;
  for (const PositionPortrait& portrait : layout_.portraits) {
    // An empty position holds 0. Asking InUse, and not just comparing with 0, also draws a
    // position as empty when its number is not in use.
    const UnitKeys member(keys::PositionUnitNo(++position).Get(store()));
    const bool filled = member.InUse(store());
    portrait.illust->SetVisible(filled);
    portrait.hint->SetVisible(!filled);
    ui::ShowTypedName(*portrait.name, filled ? member.Name().Get(store()) : "");
    if (filled) SetIllust_PositionScreen(*portrait.illust, member.SkinType().Get(store()));
  }
  // Current takes no step but repeats the entry check, so the enter button follows each change of
  // the party.
  FloorChange(FloorStep::Current);
}

// A tap on a filled portrait empties it and the others keep their places: taking out position 2
// leaves 1 and 3 as they were. The whole screen is redrawn because the roster has to learn of the
// change too.
void FormationScreen::SelectPosition(int position) {
  const int member = keys::PositionUnitNo(position).Get(store());
  if (member == 0) return;
  keys::PositionUnitNo(position).Set(store(), 0);
  OpenPositionScreen();
}

void FormationScreen::SelectPositionUnit(int roster_no) {
  const PartyChange change = TogglePartyMember(store(), roster_no);
  if (change == PartyChange::NoSuchUnit) return system().ShowMessage("Menu_Manager_136");
  if (change == PartyChange::PartyFull) return system().ShowMessage("Menu_Manager_135");
  if (change == PartyChange::ClassTaken) {
    const std::string class_name = Common::GetUnitClassName(lang(), UnitKeys(roster_no).Class().Get(store()));
    return system().OpenSystemMessage(lang().Format("Menu_Manager_134", class_name));
  }
  layout_.roster->SetMarked(roster_no, change == PartyChange::Joined);
  ShowParty();
  if (change == PartyChange::Joined) {
    menu().PlayCaptainVoice(roster_no);
    // After Joined the position is 1 to 3, which gives index 0 to 2. After Left it would be 0, and
    // the index would wrap around to a huge number, so this must stay inside the branch.
    ui::PopIn(*layout_.portraits[static_cast<std::size_t>(PositionOfUnit(store(), roster_no) - 1)].button);
  }
}

void FormationScreen::ShowSupplies() {
  for (std::size_t i = 0; i < kSupplies.size(); ++i) {
    const SupplyRow& row = layout_.supplies[i];
    const bool held = Common::CheckArtifactHave(store(), kSupplies[i].code);
    row.picture->SetInteractable(held);
    row.packed->SetVisible(held);
    row.purchase->SetInteractable(!held);
    row.purchase->SetLabel(held ? lang().getText("Lobby_Packed") : "");
    row.purchase->SetPrice(held ? "" : ui::art::kDiamond, kSupplies[i].diamonds);
  }
}

void FormationScreen::Purchase_Supply_Step_1(const Supply& supply) {
  if (Common::CheckArtifactHave(store(), supply.code)) return system().ShowMessage("Menu_Manager_163");
  if (keys::Diamond().Get(store()) < supply.diamonds) return system().ShowMessage("System_Manager_9");
  const ArtifactInfo info = Common::GetArtifactInfoByCode(store(), lang(), supply.code);
  system().OpenImageConfirm(SupplyConfirmType(supply),
                            {.title = lang().getText("Screen_Position_5"),
                             .message = Common::TextColorTag(info.Name, Common::GetColorCode("Legend")) + "\n" +
                                        info.Desc + "\n" + lang().Format("Menu_Manager_164", info.Name),
                             .sprite = ArtifactIconPath(supply.code),
                             .price = {ui::art::kDiamond, supply.diamonds}});
}

// Runs from the confirm dialog, after step 1 has checked the holding and the balance. The wallets
// and supply rows do not follow the store by themselves, so both are redrawn after the payment.
void FormationScreen::Purchase_Supply_Step_2(const Supply& supply) {
  BuySupply(store(), supply);
  menu().GoldAndDiamondUpdate();
  system().OpenSystemMessage(lang().Format("Menu_Manager_165", ArtifactName(lang(), supply.code)));
  ShowSupplies();
}

void FormationScreen::FloorChange(FloorStep step) {
  const int floor = SteppedStartFloor(keys::Selected_Floor().Get(store()), step);
  // Stored for Current too, so that the panel, the entry check and the later payment work with the
  // same floor.
  keys::Selected_Floor().Set(store(), floor);

  const StartFloorLayout& panel = layout_.start_floor;
  panel.floor->SetText(NumberText(floor));
  panel.price->SetText(NumberText(StartFloorPrice(floor)));

  const DungeonEntry entry = CheckDungeonEntry(store(), floor);
  const bool allowed = entry == DungeonEntry::Allowed;
  SetTwinkle(panel.enter->label(), false);
  panel.enter->SetInteractable(allowed);
  panel.enter->SetLabel(lang().getText(EntryLabelKey(entry)));
  panel.enter->label().color = allowed ? kWhite : ui::kBad;
  SetTwinkle(panel.enter->label(), allowed);
}

void FormationScreen::EnterDungeon_Step_1() {
  const int floor = keys::Selected_Floor().Get(store());
  if (floor == 1) return EnterDungeon_Step_2();
  system().OpenConfirm("EnterDungeon", lang().Format("Menu_Manager_133", StartFloorPrice(floor), floor));
}

void FormationScreen::EnterDungeon_Step_2() {
  // The departure is claimed first, so a second confirmation gets false and pays nothing. The
  // payment then falls into the fade, and StartLobby can repay it if the run never starts.
  if (!menu().LeaveForDungeon()) return;
  PayForEntry(store(), keys::Selected_Floor().Get(store()));
  menu().GoldAndDiamondUpdate();
  ClosePositionScreen();
}

}  // namespace tormalune
