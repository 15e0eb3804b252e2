#pragma once

#include <vector>

#include "lobby/equipment/inventory_rules.h"
#include "shell/ui/frames.h"

namespace tormalune {

/// All 36 types with the number of pieces held. A choice closes it.
class WeaponTypeWindow : public ui::Window {
 public:
  WeaponTypeWindow(Scene& scene, std::string name, std::function<void(WeaponType)> on_choice);

  void Open(WeaponType current);

 private:
  struct Entry {
    WeaponType type;
    Text* label;
    Node* new_dot;
    Image* ring;
  };

  Node& AddColumnGroup(std::string name, std::string_view caption_key, float first_column, int columns);
  void AddEntry(Node& group, std::string_view name, WeaponType type, Vec2 at);

  std::function<void(WeaponType)> on_choice_;
  std::vector<Entry> entries_;
};

/// The five sort orders. A choice closes it.
class SortWindow : public ui::Window {
 public:
  SortWindow(Scene& scene, std::string name, const std::function<void(InventoryOrder)>& on_choice);

  void Open();

 private:
  std::vector<ui::PushButton*> buttons_;
};

}  // namespace tormalune
