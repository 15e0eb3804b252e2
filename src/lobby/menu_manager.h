#pragma once

#include <memory>
#include <vector>

#include "core/item_manager.h"
#include "core/unit.h"
#include "platform/actor.h"

namespace tormalune {

class EquipmentScreen;
class FormationScreen;
class LobbyRoom;
class SetInfoScreen;
class TempInvenScreen;
class Text;
struct Shell;

/// What the objects of the lobby room stand for.
TORMALUNE_NAMED_ENUM(MenuType, UnitManage, DungeonList, GoDungeon, TempInven, ArtifactBook, Shop, Tip, Ranking)

/// The lobby: the state that its screens share, and the ways from one screen to another. Each screen is a class of its
/// own, built when it is first asked for. Nothing here is stored, so every lobby scene starts afresh.
class Menu_Manager_Cntr : public Actor {
 public:
  Menu_Manager_Cntr(Scene& scene, Shell& shell);
  ~Menu_Manager_Cntr() override;

  /// The roster number of the unit that the unit screen, and every screen opened from it, is about.
  int Screen_Unit_UnitNo = 1;
  /// That unit as it was last loaded. The equipment screen marks what has changed since, so load it only to show it.
  Unit ScreenUnitClass;
  /// Opens the ranking, which belongs to the online services.
  Action open_ranking;

  Shell& shell() const { return shell_; }
  Item_Manager_Cntr& items() { return items_; }
  LobbyRoom& room() const { return *room_; }
  FormationScreen& formation();
  EquipmentScreen& equipment();
  TempInvenScreen& temp_inven();
  SetInfoScreen& set_info();

  /// A tap on an object of the room.
  void clickMenuObject(MenuType type);
  /// Loads `ScreenUnitClass` for `Screen_Unit_UnitNo` and shows it on the unit screen.
  void OpenUnitScreen();
  void LoadScreenUnit();
  /// The stat detail of `ScreenUnitClass`.
  void OpenUnitDetailScreen();
  /// Gives the unit on show its strongest pieces, or takes all of them off. The caller draws its own screen again.
  void AutoEquip();
  void UnAutoEquip();
  /// The line with which a unit answers being chosen.
  void PlayCaptainVoice(int unit_no);

  /// Adds counters of gold and diamonds to a top bar, ending `right_margin` short of its right edge.
  void AddWallet(Node& top_bar, float right_margin = 16);
  /// Shows the stored gold and diamonds on every wallet.
  void GoldAndDiamondUpdate();

  /// Fades out into the run's scene. Only the first request counts; it alone returns true.
  bool LeaveForDungeon();

 private:
  struct Wallet {
    Text* gold;
    Text* diamonds;
  };

  template <typename Screen>
  Screen& Built(std::unique_ptr<Screen>& screen) {
    if (!screen) screen = std::make_unique<Screen>(*this);
    return *screen;
  }
  void BuildTopBar();
  void OpenDungeonList();
  void GoDungeon();

  Shell& shell_;
  Item_Manager_Cntr items_;
  bool GoDungeonYN = false;
  std::vector<Wallet> wallets_;
  std::unique_ptr<LobbyRoom> room_;
  std::unique_ptr<FormationScreen> formation_;
  std::unique_ptr<EquipmentScreen> equipment_;
  std::unique_ptr<TempInvenScreen> temp_inven_;
  SetInfoScreen* set_info_ = nullptr;
};

}  // namespace tormalune
