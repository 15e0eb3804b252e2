#pragma once

#include "content/weapon_types.h"
#include "shell/ui/displays.h"

namespace tormalune {

struct Weapon;

/// How often the code's number has gone round its type's pictures: 0 for the first round.
int StarTier(WeaponCode code);

/// How a tile writes the piece's strength.
enum class TileValue { Hidden, OneDecimal, RoundedUp };

/// Which of a piece's marks a tile shows. Its picture, grade and star tier always show.
struct TileMarks {
  TileValue value = TileValue::Hidden;
  bool set_code = false;
  bool upgrade = false;
  bool lock = false;
  bool is_new = false;
};

inline constexpr TileMarks kWornTileMarks{
    .value = TileValue::OneDecimal, .set_code = true, .upgrade = true, .lock = true};

/// A weapon or armour piece in the frame of its grade, with its marks. Every view of a piece uses it.
class WeaponTile : public ui::ItemFrame {
 public:
  WeaponTile(Scene& scene, std::string name, const ui::ItemFrameSpec& spec);

  void ShowPiece(const Weapon& piece, const TileMarks& marks);
  /// An empty socket with the shadow of the type that belongs in it.
  void ShowEmpty(WeaponType type);
  /// Equipment slot `slot_no` of a unit. The tile hides when the unit's class has no such slot.
  void ShowWorn(int unit_no, int slot_no);

  void HideNewMark() { new_mark_.Hide(); }
  /// The check mark of a piece that is picked for selling.
  void SetPicked(bool picked) { check_.SetVisible(picked); }
  /// A blinking ring around the tile.
  void SetChosen(bool chosen);

 private:
  Image& shadow_;
  Text& set_code_;
  Text& value_;
  Text& upgrade_;
  ui::TierStar& star_;
  Image& lock_;
  Node& new_mark_;
  Image& check_;
  Image& chosen_;
};

/// The dot that marks a piece not yet looked at, or something that holds one.
Node& AddNewDot(Node& parent, Vec2 at);
/// The faint hollow that shows where a list's hidden tile would be.
void AddTileSocket(Node& parent, Vec2 at, float tile_size);

}  // namespace tormalune
