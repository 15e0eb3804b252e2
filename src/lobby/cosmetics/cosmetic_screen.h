#pragma once

#include "lobby/cosmetics/cosmetic_layout.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

struct Accessory;
struct CosmeticDescriptor;

/// Tries the hats, the hairs or the costumes on the unit on show. What is bought belongs to its whole skin type.
/// Capes, wings, horns and tails are free, and are stored as soon as they are chosen.
class CosmeticScreen : public LobbyScreen {
 public:
  CosmeticScreen(Menu_Manager_Cntr& menu, CosmeticKind kind);

  /// Starts on the item that the unit wears.
  void Open();
  void Close();

 private:
  /// Steps through the catalogue, which goes round, and draws the item. A step of 0 only draws.
  void Preview(int step);
  std::string Description() const;
  void ShowAccessories();
  void SetAccessory(const Accessory& accessory, int no);
  void Purchase_Step_2();
  void Equip();

  UnitSkinType SkinType() const;

  const CosmeticDescriptor& descriptor_;
  CosmeticLayout layout_;
  /// The catalogue number on show.
  int preview_no_ = 0;
  /// Whether the unit's other figures are out of date.
  bool look_changed_ = false;
};

}  // namespace tormalune
