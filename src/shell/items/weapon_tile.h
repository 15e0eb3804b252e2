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
  /// A `width` greater than its height leaves the marks more room beside the picture.
  WeaponTile(Scene& scene, std::string name, const ui::ItemFrameSpec& spec, float width = 0);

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
  /// A short text on a dark tab in one of the tile's corners.
  class Tab {
   public:
    Tab(Node& parent, const std::string& name, Vec2 corner, Color color);

    /// An empty text hides the tab. Returns the width that it takes, at most `room`.
    float Show(std::string_view text, float room) const;
    Text& label() const { return label_; }

   private:
    Image& plate_;
    Text& label_;
  };

  Node& AddFace(float width);

  Node& face_;
  Image& shadow_;
  Tab set_code_;
  Tab value_;
  Image& check_;
  Tab upgrade_;
  ui::TierStar& star_;
  Image& lock_;
  Image& chosen_;
  Node& new_mark_;
};

/// The dot that marks a piece not yet looked at, or something that holds one.
Node& AddNewDot(Node& parent, Vec2 at);
/// The faint hollow that shows where a list's hidden tile would be.
void AddTileSocket(Node& parent, Vec2 at, Vec2 tile_size);

}  // namespace tormalune
