#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace tormalune {

class Node;
class Playtest;

/// A grid of captioned cells, saved a page at a time as `<stem>_<page>.png`.
class Sheet {
 public:
  Sheet(Playtest& game, std::string stem, int columns, int rows);

  Playtest& game() const { return game_; }

  /// The next cell: a node at its centre, whose size is the room above the caption. A full page is saved first.
  Node& AddCell(std::string_view caption, Color card_color = Color::Hex(0x5E5484));
  /// Saves the page so far, if it holds anything, and starts a blank one.
  void SavePage();

 private:
  Playtest& game_;
  std::string stem_;
  int columns_;
  int rows_;
  int cells_ = 0;
  int pages_ = 0;
};

}  // namespace tormalune
