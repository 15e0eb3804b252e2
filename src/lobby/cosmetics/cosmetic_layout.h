#pragma once

#include <vector>

#include "content/cosmetics.h"
#include "shell/ui/kit.h"

namespace tormalune {

class Figure;

/// A row of buttons "Btn_0" and up, one for each number of an accessory. Number 0 is none.
struct AccessoryRow {
  Node* panel;
  std::vector<Button*> buttons;
  std::vector<Image*> rings;
};

struct CosmeticLayout {
  CosmeticLayout(Scene& scene, CosmeticKind kind);

  /// For "Cape", "Wing", "Horn" or "Tail", with the numbers 1 to `count` in that many `lines`.
  void AddAccessoryRow(std::string_view name, int count, int lines);
  /// Stacks the item's card and the rows that are visible beside the figure, the card as tall as they leave room for.
  void Arrange();
  /// The item's own picture above its description, where the card has room for it; empty for none.
  void ShowPicture(std::string sprite);

  ui::ScreenFrame& screen;
  Figure* figure;
  Button* prev;
  Button* next;

  Node* card;
  Node* name_glow;
  Text* name;
  Node* well;
  Node* picture;  ///< The item by itself, where the card has room for it and the item has a picture.
  Text* desc;
  ui::PushButton* equip;
  Button* purchase;
  Text* price;

  std::vector<AccessoryRow> accessories;

 private:
  void AddStage();
  void AddCard();
  void FillCard(float height);

  Image* picture_image_;
  bool has_picture_ = false;
};

}  // namespace tormalune
