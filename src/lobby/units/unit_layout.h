#pragma once

#include <array>
#include <functional>

#include "content/cosmetics.h"
#include "lobby/widgets/roster_list.h"
#include "lobby/widgets/unit_showcase.h"
#include "shell/ui/kit.h"

namespace tormalune {

/// The stats that the unit screen shows. Each has an object named by its code.
inline constexpr std::array kUnitScreenStats = {Stat::Damage, Stat::Defence, Stat::Max_HP, Stat::ST_Regen};

/// A socket that shows a skill's icon, or a plus while it is empty. Its lock mark is for a slot that cannot be changed;
/// every slot of a unit can be, so showing a skill hides the mark.
struct SkillSocket {
  SkillSocket(Node& parent, Vec2 at, float side);

  /// An empty path empties it.
  void Show(std::string_view icon_path) const;

  Image& frame;
  Image& icon;
  Image& plus;
  Image& lock;
};

/// A button that spends from a stock, and shows what is left of it.
struct StockButton {
  Button* button;
  Text* count;
};

struct UnitLayout {
  UnitLayout(Scene& scene, const std::function<void(int)>& on_equipment_slot, std::function<void(int)> on_roster_entry);

  ui::ScreenFrame& screen;
  Node& visual;
  UnitShowcase showcase;

  Button* rename;
  Button* auto_equip;
  Button* unequip_all;
  std::array<Button*, kEnumCount<CosmeticKind>> cosmetics;
  Button* start_swap;
  Button* cancel_swap;
  /// No units are merged, so neither is offered; the cancel only puts the first back.
  Button* merge;
  Button* cancel_merge;
  Button* dismiss;
  StockButton star_up;
  StockButton floor_10;
  StockButton floor_100;

  Button* illust_card;
  Image* illust;

  Text* tribe_and_class;
  Image* class_icon;
  Text* max_floor;
  std::array<Text*, kUnitScreenStats.size()> stats;
  std::vector<Button*> skill_buttons;
  std::vector<SkillSocket> skills;

  RosterList* roster;

 private:
  void AddActions();
  void AddStockButtons();
  void AddIllustration();
  void AddInfo();
};

}  // namespace tormalune
