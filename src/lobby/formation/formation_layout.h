#pragma once

#include <array>

#include "content/vocabulary.h"
#include "lobby/formation/formation_rules.h"
#include "lobby/widgets/roster_list.h"
#include "shell/ui/kit.h"

namespace tormalune {

/// One of the three positions: a member's illustration, or a hint while it is empty.
struct PositionPortrait {
  Button* button;
  Image* illust;
  Text* name;
  Node* hint;
};

struct SupplyRow {
  Button* picture;
  Image* packed;
  ui::PushButton* purchase;
};

struct StartFloorLayout {
  ui::PushButton* prev;
  ui::PushButton* next;
  Text* floor;
  Text* price;
  ui::PushButton* enter;
};

struct FormationLayout {
  ui::ScreenFrame* screen;
  std::array<PositionPortrait, kPartySize> portraits;
  RosterList* roster;
  std::array<SupplyRow, kSupplies.size()> supplies;
  StartFloorLayout start_floor;
};

FormationLayout BuildFormationLayout(Scene& scene, std::function<void(int)> on_roster_entry);

/// Shows a skin type's illustration, framed for a position's portrait.
void SetIllust_PositionScreen(Image& illust, UnitSkinType skin_type);

}  // namespace tormalune
