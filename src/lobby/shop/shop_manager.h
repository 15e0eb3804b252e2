#pragma once

#include "lobby/lobby_screen.h"
#include "lobby/shop/character_draw.h"
#include "lobby/shop/shop_layout.h"

namespace tormalune {

/// The shop, which sells gold, tickets, artifact slots and new units for diamonds and gold.
class Shop_Manager_Cntr : public LobbyScreen {
 public:
  explicit Shop_Manager_Cntr(Menu_Manager_Cntr& menu);

  void OpenShopScreen(ShopTab tab);
  /// On the tab that was shown last.
  void OpenShopScreen() { OpenShopScreen(CurrentShopTabName); }
  void CloseShopScreen();

  /// The second step of a purchase, after a "yes".
  void PurchaseSuccess(const Product& product);

 private:
  void Shop_Purchase_Step_1(const Product& product);
  void ShowProductDetail(const Product& product);
  void ShowPrices();

  ShopLayout layout_;
  CharacterDraw draw_;
  ShopTab CurrentShopTabName = ShopTab::Gold;
};

}  // namespace tormalune
