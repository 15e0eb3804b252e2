/*
 * Holds the rules and the wording of shop purchases: what a product costs now, why it is refused,
 * what paying for it changes, and the texts that describe it. The functions keep no state of their
 * own and work from the product and the store. PurchaseRefusal has to be asked before
 * PayAndDeliver, which does not check the purse or the slot limit itself.
 */
#include "lobby/shop/products.h"

#include "content/lang_manager.h"
#include "core/keys.h"

namespace tormalune {
namespace {

IntKey PurseOf(const Product& product) {
  return product.currency == ShopCurrency::Gold ? keys::Gold() : keys::Diamond();
}

// This count sets the price of the next slot as well as the limit, and PayAndDeliver raises it.
int SlotsBought(const Store& store) { return keys::Product_ArtifactPlus().Get(store); }

}  // namespace

long long PriceOf(const Store& store, const Product& product) {
  // The 1LL makes the product a long long. At a base price of 50000 the first slot costs 50000,
  // and with two bought the next costs 3 * 50000 = 150000.
  return product.base_price * (product.goods == Goods::ArtifactSlot ? SlotsBought(store) + 1LL : 1);
}

std::string_view PurchaseRefusal(const Store& store, const Product& product) {
  // The limit comes before the price, so a player with all the slots is told so, even when the
  // gold is short too.
  if (product.goods == Goods::ArtifactSlot && SlotsBought(store) >= kMaxExtraArtifactSlots) return "Shop_Manager_14";
  // A purse that holds exactly the price is enough.
  if (PurseOf(product).Get(store) >= PriceOf(store, product)) return {};
  return product.currency == ShopCurrency::Gold ? "Menu_Manager_144" : "Shop_Manager_3";
}

void PayAndDeliver(Store& store, const Product& product) {
  // The price must be taken before the goods are handed over. Delivering a slot raises the count
  // that PriceOf multiplies by, so the first slot would cost 100000 instead of 50000 if it were
  // paid for afterwards.
  PurseOf(product).Add(store, -PriceOf(store, product));
  switch (product.goods) {
    case Goods::GoldPack: keys::Gold().Add(store, product.amount); break;
    case Goods::OptionTicket: keys::OptionTicket().Add(store, 1); break;
    // Just the amount 10 is told apart; any other counts as the 100 floor ticket. A new size in
    // kProducts needs its own case here.
    case Goods::FloorTicket:
      (product.amount == 10 ? keys::Floor10Ticket() : keys::Floor100Ticket()).Add(store, 1);
      break;
    case Goods::ArtifactSlot: keys::Product_ArtifactPlus().Add(store, 1); break;
    case Goods::Character: break;
  }
}

std::string ProductName(const Lang_Manager_Cntr& lang, const Product& product) {
  switch (product.goods) {
    case Goods::GoldPack: return lang.Format("Shop_GoldPack", product.amount);
    case Goods::Character: return lang.getText("Shop_Summon");
    case Goods::OptionTicket: return lang.getText("Shop_OptionTicket");
    case Goods::FloorTicket: return lang.Format("Shop_FloorTicket", product.amount);
    case Goods::ArtifactSlot: return lang.getText("Shop_ArtifactSlot");
  }
  return {};
}

std::string ProductDetail(const Store& store, const Lang_Manager_Cntr& lang, const Product& product) {
  switch (product.goods) {
    case Goods::GoldPack: break;
    case Goods::Character:
      return lang.getText("Shop_Manager_6") + "\n" + lang.getText("Shop_Manager_7") + "\n" +
             lang.getText("Shop_Manager_8");
    case Goods::OptionTicket: return lang.getText("Shop_Manager_10");
    case Goods::FloorTicket:
      return lang.Format("Shop_Manager_12", product.amount) + "\n" + lang.getText("Shop_Manager_13");
    case Goods::ArtifactSlot:
      return lang.getText("Shop_Manager_24") + " " + lang.Format("Shop_Manager_25", SlotsBought(store));
  }
  return {};
}

std::string PurchaseQuestion(const Store& store, const Lang_Manager_Cntr& lang, const Product& product) {
  // Starts with a line break to stand below the question. Gold packs and artifact slots leave it
  // out.
  const std::string detail = "\n" + ProductDetail(store, lang, product);
  switch (product.goods) {
    case Goods::GoldPack: return lang.Format("Shop_Manager_4", product.amount);
    case Goods::Character: return lang.getText("Shop_Manager_5") + detail;
    case Goods::OptionTicket: return lang.getText("Shop_Manager_9") + detail;
    case Goods::FloorTicket: return lang.Format("Shop_Manager_11", product.amount) + detail;
    case Goods::ArtifactSlot: return lang.Format("Shop_Manager_15", SlotsBought(store));
  }
  return {};
}

}  // namespace tormalune
