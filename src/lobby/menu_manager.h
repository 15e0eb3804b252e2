#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/artifact_code.h"
#include "content/cosmetics.h"
#include "core/item_manager.h"
#include "core/unit.h"
#include "platform/actor.h"

namespace tormalune {

class ArtifactBook;
class CosmeticScreen;
class EquipmentScreen;
class FormationScreen;
class IllustViewer;
class LobbyRoom;
class RecruitScreen;
class SetInfoScreen;
class Shop_Manager_Cntr;
class SkillScreen;
class StatDetailScreen;
class TempInvenScreen;
class Text;
class TipBrowser;
class UnitScreen;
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
  SkillScreen& skills();
  CosmeticScreen& cosmetics(CosmeticKind kind);
  IllustViewer& illust();
  Shop_Manager_Cntr& shop();

  /// A tap on an object of the room.
  void clickMenuObject(MenuType type);
  /// Loads `ScreenUnitClass` for `Screen_Unit_UnitNo` and shows it on the unit screen.
  void OpenUnitScreen();
  void LoadScreenUnit();
  /// Explains the stats.
  void OpenUnitDetailScreen();
  /// Gives the unit on show its strongest pieces, or takes all of them off. The caller draws its own screen again.
  void AutoEquip();
  void UnAutoEquip();
  /// The line with which a unit answers being chosen.
  void PlayCaptainVoice(int unit_no);
  /// Describes an artifact whose picture was tapped, discovered or not.
  void ClickArtifactImg(ArtifactCode code);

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

  template <typename Screen, typename... Args>
  Screen& Built(std::unique_ptr<Screen>& screen, Args... args) {
    if (!screen) screen = std::make_unique<Screen>(*this, args...);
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
  std::unique_ptr<UnitScreen> unit_screen_;
  std::unique_ptr<SkillScreen> skills_;
  std::array<std::unique_ptr<CosmeticScreen>, kEnumCount<CosmeticKind>> cosmetics_;
  std::unique_ptr<IllustViewer> illust_;
  std::unique_ptr<RecruitScreen> recruits_;
  std::unique_ptr<Shop_Manager_Cntr> shop_;
  std::unique_ptr<StatDetailScreen> stat_detail_;
  std::unique_ptr<ArtifactBook> artifact_book_;
  std::unique_ptr<TipBrowser> tips_;
};

}  // namespace tormalune
