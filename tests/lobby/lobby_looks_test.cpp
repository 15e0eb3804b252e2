#include <cstdlib>

#include "lobby/equipment/equipment_screen.h"
#include "lobby_fixture.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

/// Walks through the screens with a full roster and full inventories, in one language. It saves a picture of each
/// when TORMALUNE_SHOTS names a folder.
class LobbyLooks : public LobbyTest, public testing::WithParamInterface<const char*> {
 protected:
  Weapon VariedPiece(WeaponType type, int no) {
    Weapon piece = menu().items().WeaponOptionSettingByData({type, no}, 5 - count_ % 5);
    piece.UpgradeCount = count_ * 7 % 21;
    piece.UpgradeValue = piece.Value * Data_Manager_Cntr::UpgradePer * static_cast<float>(piece.UpgradeCount);
    piece.Lock_YN = count_ % 7 == 0;
    piece.New_YN = count_ % 6 == 1;
    piece.Rune_Grade = {5, 4, 3, 2, count_ % 2};
    ++count_;
    return piece;
  }

  void Put(const WeaponSlot& slot, Weapon piece) {
    piece.Slot = slot;
    piece.SaveWeapon(store);
  }

  void FillStore() {
    const auto skins = AllSkinTypes();
    for (int unit_no = 5; unit_no <= 8; ++unit_no) {
      const UnitSkinType skin = skins[static_cast<std::size_t>(unit_no * 5 % 52)];
      Unit::Newcomer(unit_no, skin, unit_no, TextOfKey(ToString(skin))).Save(store);
    }
    UnitKeys(1).Max_Floor().Set(store, 90000);
    int slot_no = 0;
    for (const WeaponType type : Common::GetUnitWeaponTypeList(UnitClass::Sworder)) {
      Put(WeaponSlot::Worn(1, ++slot_no), VariedPiece(type, 25));
    }
    for (int k = 1; k <= 24; ++k) {
      Put(WeaponSlot::Inven(WeaponType::Sword, k), VariedPiece(WeaponType::Sword, k * 19));
      Put(WeaponSlot::Inven(WeaponType::ShoulderLeather, k), VariedPiece(WeaponType::ShoulderLeather, k * 5));
    }
    keys::Gold().Set(store, 284650);
    keys::OptionTicket().Set(store, 12);
  }

  void FillOverflow() {
    for (int k = 1; k <= 90; ++k) {
      Put(WeaponSlot::TempInven(k), VariedPiece(AllOf<WeaponType>()[static_cast<std::size_t>(k * 7 % 36)], k));
    }
    keys::TempWeaponCount().Set(store, 90);
  }

  void Look(const std::string& name) {
    game.Wait(0.2f);
    game.NoteClippedTexts();
    if (const char* folder = std::getenv("TORMALUNE_SHOTS"))
      game.Shot(Format("{0}/{1}_{2}.png", folder, GetParam(), name));
  }

  void Visit(std::string_view button, const std::string& name) {
    Tap(button);
    Look(name);
  }

 private:
  int count_ = 0;
};

TEST_P(LobbyLooks, NothingIsMissingOrClipped) {
  keys::Lang().Set(store, GetParam());
  EnterLobby();
  FillStore();
  EnterLobby();
  Look("hall");
  Visit("Btn_DungeonList", "formation");
  Visit("Floor/Btn_Next", "formation_too_deep");
  Visit("Supply_5/Btn_Purchase", "supply");
  Tap("Popup_ImgConfirm/Btn_Yes");
  TakeMessage();
  Visit("Portrait_2", "formation_gap");
  game.Back();

  menu().LoadScreenUnit();
  menu().equipment().ClickUnitWeaponSlot(9);
  game.Wait(0.4f);
  Visit("Inven/Slot_1", "card");
  Visit("Btn_Equip", "stats");
  Tap("Screen_Weapon/Visual/Slot_2");
  Visit("Inven/Slot_3", "armour");
  for (const auto& [button, name] : {std::pair{"Btn_SetOption", "set"},
                                     {"Btn_Upgrade", "upgrade"},
                                     {"Btn_WeaponType", "types"},
                                     {"Btn_Sort", "sort"}}) {
    Visit(button, name);
    game.Back();
  }
  Visit("Rune/Slot_1", "runes");
  Tap("InsertRune/Btn_Close");
  Tap("Btn_SelectSell");
  TakeMessage();
  Tap("Btn_WeaponGrade_2");
  TakeMessage();
  Visit("Inven/Slot_2", "selling");
  Visit("Screen_Weapon/Visual/Btn_Next", "bare");
  Visit("Screen_Weapon/Visual/Slot_1", "empty");

  FillOverflow();
  EnterLobby();
  Visit("Btn_TempInven", "overflow");
  Visit("Inven/Slot_2", "overflow_card");
  game.ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyLooks, testing::Values("EN", "KO", "JP", "CH1", "CH2", "RU", "VI"));

}  // namespace
}  // namespace tormalune
