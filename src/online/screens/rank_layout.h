/*
 * Holds plain pointers to the ranking screen's changing nodes, one set per row, which the
 * constructor fills and nothing here deletes.
 */
#pragma once

#include <array>

#include "content/vocabulary.h"
#include "shell/ui/kit.h"

namespace tormalune {

inline constexpr int kRanksPerPage = 4;

struct RankRowLayout {
  struct Member {
    Image* portrait;
    ui::StarRow* stars;
  };

  Node* row;
  Image* shine;
  Image* laurels;
  Text* place;
  Text* rank;
  Text* team_name;
  Text* vacant;
  Text* floor;
  /// Shown around the player's own slot.
  Image* own_mark;
  std::array<Member, kPartySize> units;
};

struct RankLayout {
  RankLayout(Scene& scene, Action close);

  ui::ScreenFrame& screen;
  Node* list;
  std::array<RankRowLayout, kRanksPerPage> rows;
  ui::Pager* pager;
  // Found inside the pager by its name, not made separately.
  Text* page;
  Text* own_name;
  Text* own_floor;
};

}  // namespace tormalune
