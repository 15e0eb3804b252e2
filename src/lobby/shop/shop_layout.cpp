/*
 * Builds the shop screen: the merchant's corner on the left, and beside it a panel with two tabs
 * and a page of product cards for each. The constructor walks kProducts once, turns each product
 * into a card on the page it belongs to, and keeps handles to the parts that are needed later. No
 * taps are wired and no prices are written here; whoever owns the layout does both through those
 * handles, and also chooses which page is visible.
 */
#include "lobby/shop/shop_layout.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "core/store_key.h"
#include "shell/behaviours.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

using ui::PanelStyle;

constexpr Vec2 kCardSize{292, 262};
// As high as two normal cards and the gap between them: 262 + 10 + 262 = 534.
constexpr Vec2 kTallCardSize{292, 534};
// Steps are the card size plus a gap of 10. The first row lies at half the row step, 136 of 272,
// so that two rows are centred on the page; the six gold packs fill them.
constexpr ui::Grid kGoldGrid{.first = {-302, 136}, .step = {302, 272}, .columns = 3};
/// The goods stand two by two beside the tall card of the draw.
constexpr ui::Grid kGoodsGrid{.first = {0, 136}, .step = {302, 272}, .columns = 2};

// The product's code is the file name, so a new product needs a picture of that name. "gold_100"
// gives "Sprite/Lobby/Shop/gold_100", while "OptionTicket" is found among the item icons.
std::string PictureOf(const Product& product) {
  const bool is_ticket = product.goods == Goods::OptionTicket || product.goods == Goods::FloorTicket;
  return (is_ticket ? "Sprite/UI/Icon/Item/" : "Sprite/Lobby/Shop/") + std::string(product.code);
}

void AddProductPicture(Node& card, const Product& product) {
  // Leaves room for the name above and the button below: a normal card gets a view of 272 by 140,
  // the tall one 272 by 412.
  const Vec2 view = card.size - Vec2{20, 122};
  Image& well = ui::AddPanel(card, "Well", {.at = {0, 9}, .size = view, .style = PanelStyle::Inset});
  Node& mask = ui::AddGroup(well, "Mask", {.size = view - Vec2{4, 4}});
  // The halo is made larger than the view and would spill over the card without this.
  mask.clips_children = true;
  const Color light = product.goods == Goods::GoldPack ? ui::kTorch : ui::kTeal;
  // A square from the longer side, so it covers the view in both directions: 272 * 1.15 is about
  // 313 on a normal card.
  const Vec2 halo = Vec2{1, 1} * std::max(view.x, view.y) * 1.15f;
  ui::AddGlow(mask, "Glow", {}, halo, light.WithAlpha(0.5f));
  ui::AddImage(mask, "Rays", {.size = halo, .sprite = ui::art::kRays, .color = light.WithAlpha(0.35f)})
      .Attach<Rotation_Cntr>();
  Image& picture = ui::AddImage(mask, "Img", {.size = view - Vec2{16, 8}, .sprite = PictureOf(product)});
  if (product.goods == Goods::Character) picture.Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.05f, 1.05f});
}

// Places the parts from the card's centre by its size, so the same code serves normal and tall
// cards.
ProductCard AddCard(Node& page, int number, const Product& product, Vec2 at, Vec2 size) {
  Button& card =
      ui::AddPanelButton(page, NumberedKey("Btn_Select_", number), {.at = at, .size = size, .style = PanelStyle::Card});
  ProductCard handles{.card = &card};
  const std::string name = ProductName(Lang_Manager_Cntr(page.services().translations), product);
  ui::AddText(card, "Txt_Name",
              {.at = {0, size.y / 2 - 27}, .size = {size.x - 20, 44}, .text = name, .style = ui::kHeading});
  AddProductPicture(card, product);

  const bool for_gold = product.currency == ShopCurrency::Gold;
  // The button's centre is 40 above the lower edge, which is y = -91 on a card 262 high and -227
  // on the tall one.
  handles.buy = &ui::AddButton(card, "Btn",
                               {.at = {0, 40 - size.y / 2},
                                .size = {size.x - 20, 58},
                                .style = for_gold ? ui::ButtonStyle::Primary : ui::ButtonStyle::Action,
                                .icon = for_gold ? ui::art::kCoin : ui::art::kDiamond,
                                .font_size = 26});
  // The label stays without a price here, since the price of an artifact slot changes with each
  // one bought.
  handles.buy->label().SetName("Txt_Price");
  // For gold packs `info` stays null, so it must be tested before use.
  if (product.goods != Goods::GoldPack) {
    handles.info =
        &ui::AddButton(card, "Btn_Info", {.at = size / 2 - Vec2{42, 84}, .size = {58, 58}, .icon = ui::art::kInfo});
  }
  return handles;
}

/// The merchant's corner. Returns the line that stands above the stall.
Text& AddMerchant(Node& screen) {
  Image& panel = ui::AddPanel(screen, "Merchant", {.at = {-472, -30}, .size = {312, 636}});
  Image& well = ui::AddPanel(panel, "Well", {.size = {284, 608}, .style = PanelStyle::Inset});
  Node& mask = ui::AddGroup(well, "Mask", {.size = well.size - Vec2{6, 6}});
  mask.clips_children = true;
  ui::AddWall(mask, {.size = mask.size});
  // Wider than the mask, 480 against 278, and cut off by it.
  ui::AddGlow(mask, "Glow", {0, -40}, {480, 560}, ui::kTorch.WithAlpha(0.5f));
  ui::AddImage(mask, "Stall", {.at = {0, -292}, .sprite = "Sprite/Lobby/Stall", .fit = Fit::Native}).scale = {1.16f,
                                                                                                              1.16f};
  for (const float x : {-84.f, 84.f}) ui::AddTorch(mask, {x, 226}, 0.8f);
  return ui::AddText(panel, "Txt_Desc", {.at = {0, 92}, .size = {256, 120}, .style = ui::kOnArt, .font_size = 20});
}

}  // namespace

ShopLayout::ShopLayout(Scene& scene)
    : screen(
          ui::AddScreen(ui::AddCanvas(scene, "Canvas_Shop", ui::Layer::Screen), "Screen_Shop", {.key = "Lobby_Shop"})) {
  desc = &AddMerchant(screen);
  Image& panel = ui::AddPanel(screen, "Scroll View", {.at = {161, -30}, .size = {934, 636}});
  tabs = &ui::AddTabs(panel, "Tabs",
                      {.at = {0, 273},
                       .size = {896, 58},
                       .tabs = {{"Btn_Gold", "Shop_Tab_Gold", ui::art::kCoin},
                                {"Btn_ETC", "Shop_Tab_ETC", "Sprite/UI/Icon/Item/OptionTicket"}},
                       .font_size = 26});
  Node& content = ui::AddGroup(ui::AddGroup(panel, "Viewport", {.at = {0, -33}}), "Content");
  gold_page = &ui::AddGroup(content, "Gold");
  etc_page = &ui::AddGroup(content, "ETC");

  int number = 0;
  // Counts just the cards in kGoodsGrid. The tall card stands outside the grid and so takes up no
  // cell, wherever it comes in kProducts.
  int goods = 0;
  for (const Product& product : kProducts) {
    // The number is raised here, before the card is made, so index 0 goes with "Btn_Select_1".
    ProductCard& card = cards[static_cast<std::size_t>(number++)];
    if (product.goods == Goods::GoldPack) {
      // The child count is read before the new card is added, so the first pack gets cell 0.
      card = AddCard(*gold_page, number, product, kGoldGrid.At(gold_page->ChildCount()), kCardSize);
    } else if (product.goods == Goods::Character) {
      card = AddCard(*etc_page, number, product, {kGoldGrid.first.x, 0}, kTallCardSize);
    } else {
      card = AddCard(*etc_page, number, product, kGoodsGrid.At(goods++), kCardSize);
    }
  }
}

}  // namespace tormalune
