#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data_manager.h"

namespace tormalune {

class Lang_Manager_Cntr;
class Store;

enum class Goods { GoldPack, Character, OptionTicket, FloorTicket, ArtifactSlot };
enum class ShopCurrency { Diamond, Gold };

struct Product {
  std::string_view code;  ///< Also the type of its confirmation, and the name of its picture.
  Goods goods;
  ShopCurrency currency;
  int base_price;
  int amount = 0;  ///< The gold of a pack, or the floors of a ticket.
};

inline constexpr int kMaxExtraArtifactSlots = Data_Manager_Cntr::Max_ArtifactPlus;

/// In the order of the buttons "Btn_Select_1" and up.
inline constexpr auto kProducts = std::to_array<Product>({
    {"gold_100", Goods::GoldPack, ShopCurrency::Diamond, 1, 200},
    {"gold_500", Goods::GoldPack, ShopCurrency::Diamond, 5, 1000},
    {"gold_2500", Goods::GoldPack, ShopCurrency::Diamond, 25, 5000},
    {"gold_10000", Goods::GoldPack, ShopCurrency::Diamond, 100, 20000},
    {"gold_25000", Goods::GoldPack, ShopCurrency::Diamond, 250, 50000},
    {"gold_50000", Goods::GoldPack, ShopCurrency::Diamond, 500, 100000},
    {"OptionTicket", Goods::OptionTicket, ShopCurrency::Diamond, 10},
    {"Floor10Ticket", Goods::FloorTicket, ShopCurrency::Gold, 500, 10},
    {"Floor100Ticket", Goods::FloorTicket, ShopCurrency::Gold, 5000, 100},
    {"ArtifactPlus", Goods::ArtifactSlot, ShopCurrency::Gold, 50000},
    {"RandomCharacter", Goods::Character, ShopCurrency::Diamond, 50},
});

/// Each artifact slot costs the base price more than the last.
long long PriceOf(const Store& store, const Product& product);
/// The language key of the reason why the product cannot be bought now; empty when it can.
std::string_view PurchaseRefusal(const Store& store, const Product& product);
/// Takes the price and hands over the goods, but for a character, which the caller draws.
void PayAndDeliver(Store& store, const Product& product);

std::string ProductName(const Lang_Manager_Cntr& lang, const Product& product);
/// Empty for a gold pack.
std::string ProductDetail(const Store& store, const Lang_Manager_Cntr& lang, const Product& product);
std::string PurchaseQuestion(const Store& store, const Lang_Manager_Cntr& lang, const Product& product);

}  // namespace tormalune
