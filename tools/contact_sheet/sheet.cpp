/*
 * Places cells on the game's canvas row by row and turns each full canvas into a numbered picture.
 * The count of cells gives the next place and tells when a page is full. Saving unloads the scene,
 * so a node from AddCell may be used only until the page is saved.
 */
#include "sheet.h"

#include <iostream>

#include "platform/image.h"
#include "platform/text.h"
#include "playtest/playtest.h"

namespace tormalune {

Sheet::Sheet(Playtest& game, std::string stem, int columns, int rows)
    : game_(game), stem_(std::move(stem)), columns_(columns), rows_(rows) {}

Node& Sheet::AddCell(std::string_view caption, Color card_color) {
  constexpr float kCaptionHeight = 16;
  constexpr float kGap = 3;
  // Saves when the next cell is asked for and not when the last one is added, as the caller has
  // yet to fill that one.
  if (cells_ == columns_ * rows_) SavePage();
  const Vec2 pitch{kCanvasSize.x / static_cast<float>(columns_), kCanvasSize.y / static_cast<float>(rows_)};
  // The centre of the cell, in cells from the upper left corner: with 6 columns, cell 7 gives
  // {1.5, -1.5}.
  const Vec2 place{static_cast<float>(cells_ % columns_) + 0.5f, -static_cast<float>(cells_ / columns_) - 0.5f};
  ++cells_;

  Node& canvas = game_.scene().canvas();
  auto& card = canvas.Add<ColorFill>("Card", card_color);
  card.position = place * pitch + kCanvasSize * Vec2{-0.5f, 0.5f};
  card.size = pitch - Vec2{kGap, kGap};
  card.Add<Text>("Caption", caption, TextStyle{.size = 10}).position.y = (kCaptionHeight - card.size.y) / 2;

  // Over all cards, as a swung weapon may reach into the next.
  Node& cell = canvas.Add("Cell");
  cell.sorting_order = 1;
  cell.position = card.position + Vec2{0, kCaptionHeight / 2};
  cell.size = card.size - Vec2{0, kCaptionHeight};
  return cell;
}

void Sheet::SavePage() {
  // A blank page makes no picture, so callers may save once more at the end.
  if (cells_ == 0) return;
  const std::string file = stem_ + "_" + std::to_string(++pages_) + ".png";
  game_.Shot(file);
  std::cout << file << '\n';
  game_.engine().UnloadScene();
  cells_ = 0;
}

}  // namespace tormalune
