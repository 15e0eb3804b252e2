#pragma once

#include <array>

#include "lobby/shop/products.h"
#include "shell/ui/kit.h"

namespace tormalune {

enum class ShopTab { Gold, ETC };

struct ProductCard {
  Button* card;
  ui::PushButton* buy;     ///< Its label is the price.
  Button* info = nullptr;  ///< A gold pack has none.
};

struct ShopLayout {
  explicit ShopLayout(Scene& scene);

  ui::ScreenFrame& screen;
  ui::TabRow* tabs;
  Node* gold_page;
  Node* etc_page;
  Text* desc;
  /// In the order of kProducts.
  std::array<ProductCard, kProducts.size()> cards;
};

}  // namespace tormalune
