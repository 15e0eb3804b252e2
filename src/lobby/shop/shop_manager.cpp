/*
 * Runs the shop screen and takes a purchase through its two steps. A tap on a card or its price
 * button leads to Shop_Purchase_Step_1, which either shows the reason for a refusal or opens a
 * confirmation under the product's code. The handler registered for that code calls
 * PurchaseSuccess, which pays, delivers and refreshes what is on show, or hands over to the
 * character draw.
 */
#include "lobby/shop/shop_manager.h"

namespace tormalune {

Shop_Manager_Cntr::Shop_Manager_Cntr(Menu_Manager_Cntr& menu) : LobbyScreen(menu), layout_(scene()), draw_(menu) {
  menu.AddWallet(layout_.screen.top_bar());
  layout_.screen.back().on_tap = [this] { CloseShopScreen(); };
  system().OnBack(BackOrder::Shop, layout_.screen, [this] { CloseShopScreen(); });
  layout_.tabs->on_select = [this](int index) { OpenShopScreen(static_cast<ShopTab>(index)); };

  std::size_t index = 0;
  for (const Product& product : kProducts) {
    const ProductCard& card = layout_.cards[index++];
    // The handlers may keep a reference to the product because kProducts lasts as long as the
    // program.
    card.card->on_tap = card.buy->on_tap = [this, &product] { Shop_Purchase_Step_1(product); };
    if (card.info) card.info->on_tap = [this, &product] { ShowProductDetail(product); };
    // Must be the same code that Shop_Purchase_Step_1 opens the confirmation with, or the answer
    // would not find its product.
    system().OnConfirm(std::string(product.code), [this, &product] { PurchaseSuccess(product); });
  }
}

void Shop_Manager_Cntr::OpenShopScreen(ShopTab tab) {
  CurrentShopTabName = tab;
  layout_.tabs->Select(static_cast<int>(tab));
  layout_.gold_page->SetVisible(tab == ShopTab::Gold);
  layout_.etc_page->SetVisible(tab == ShopTab::ETC);
  layout_.desc->SetText(tab == ShopTab::ETC ? lang().getText("Shop_Manager_1") : "");
  // Read anew at each opening, because the slot price depends on the store.
  ShowPrices();
  layout_.screen.Show();
}

void Shop_Manager_Cntr::CloseShopScreen() { layout_.screen.Hide(); }

void Shop_Manager_Cntr::ShowPrices() {
  std::size_t index = 0;
  for (const Product& product : kProducts)
    layout_.cards[index++].buy->SetLabel(std::to_string(PriceOf(store(), product)));
}

void Shop_Manager_Cntr::Shop_Purchase_Step_1(const Product& product) {
  const std::string_view refusal = PurchaseRefusal(store(), product);
  if (!refusal.empty()) return system().ShowMessage(refusal);
  const std::string_view currency = product.currency == ShopCurrency::Gold ? ui::art::kCoin : ui::art::kDiamond;
  system().OpenConfirm(std::string(product.code), PurchaseQuestion(store(), lang(), product), true,
                       {currency, PriceOf(store(), product)});
}

void Shop_Manager_Cntr::PurchaseSuccess(const Product& product) {
  const bool is_draw = product.goods == Goods::Character;
  // Stands before the payment, so that a confirmation during a running reveal costs nothing and
  // starts no second draw.
  if (is_draw && draw_.RandomUnit_Doing_YN()) return;
  PayAndDeliver(store(), product);
  menu().GoldAndDiamondUpdate();
  // The viewer shows the result, so there is no message, and the draw's price is fixed.
  if (is_draw) return draw_.GetRandomUnit();
  // A slot just bought has made the next one dearer.
  ShowPrices();
  system().ShowMessage("Shop_Manager_2");
}

void Shop_Manager_Cntr::ShowProductDetail(const Product& product) {
  system().OpenSystemMessage(ProductDetail(store(), lang(), product));
}

}  // namespace tormalune
