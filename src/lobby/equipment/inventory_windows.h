#pragma once

#include <vector>

#include "lobby/equipment/inventory_rules.h"
#include "shell/ui/frames.h"

namespace tormalune {

/// All 36 types with the number of pieces held. A choice closes it.
class WeaponTypeWindow : public ui::Window {
 public:
  WeaponTypeWindow(Scene& scene, std::string name, std::function<void(WeaponType)> on_choice);

  void OpenWeaponType(WeaponType current);
  void CloseWeaponType() { Hide(); }

 private:
  struct Entry {
    WeaponType type;
    Image* sample;
    Text* label;
    Node* new_dot;
    Image* ring;
  };

  Node& AddColumn(std::string name, std::string_view caption_key, float left, float width);
  void AddEntry(Node& group, std::string_view name, WeaponType type, Vec2 at, Vec2 entry_size);

  std::function<void(WeaponType)> on_choice_;
  std::vector<Entry> entries_;
};

/// The five sort orders. A choice closes it.
class SortWindow : public ui::Window {
 public:
  SortWindow(Scene& scene, std::string name, const std::function<void(InventoryOrder)>& on_choice);

  void OpenSortType();
  void CloseSortType() { Hide(); }

 private:
  std::vector<ui::PushButton*> buttons_;
};

}  // namespace tormalune
