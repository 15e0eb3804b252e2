/*
 * Builds the hall once, behind everything else in the battle, and redecorates its four bays on
 * demand. The changing pieces hang on a node of their own, so Shuffle can clear them without
 * touching the wall or the dark end. The constructor shuffles once, so the hall is never shown
 * with bare bays.
 */
#include "battle/view/battle_backdrop.h"

#include "battle/view/unit_bars_layout.h"
#include "platform/random.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

constexpr int kBackdropOrder = -1000;
// Symmetrical about the centre, with the widest gap, from -404 to 404, left free of pieces.
constexpr std::array kBayXs = {-776.0f, -404.0f, 404.0f, 776.0f};

struct BayPiece {
  const char* name;
  float foot_y;
  float scale;
};
constexpr BayPiece kCell{"Cell", ui::kHallHorizon - 2, 1};
// The cell fills two of the four entries, which makes it twice as likely as a window or a banner.
constexpr std::array<BayPiece, 4> kBayPieces = {{kCell, kCell, {"Window", 20, 1.25f}, {"Banner", 50, 0.95f}}};

/// A battle opens with a view past the hall's right end, which is lost in the dark.
void AddDarkEnd(Node& hall) {
  constexpr float kHallEnd = 1100;
  constexpr Vec2 kSize{1300, 200};
  Image& dark = ui::AddImage(hall, "DarkEnd",
                             {.at = {kHallEnd + 2 - kSize.y / 2, 0},
                              .size = kSize,
                              .sprite = ui::art::kFade,
                              .color = hall.scene().background,
                              .fit = Fit::Stretch});
  // Turned on its side, the strip is 200 wide and 1300 high. Its centre at 1002 makes it span 902
  // to 1102, so it overlaps the hall's end by 2.
  dark.rotation = -90;
}

Node& BuildHall(Scene& scene) {
  Node& hall = ui::AddHall(scene.world(), "BackGround", {.cells = false});
  // Lets everything inside the hall be placed in pixels.
  hall.scale = Vec2{1, 1} / kBattlePixelsPerUnit;
  hall.sorting_order = kBackdropOrder;
  AddDarkEnd(hall);
  Node& middle = hall.Add("BackGround_Middle");
  middle.SetSiblingIndex(1);  // Just in front of the wall.
  return middle;
}

}  // namespace

BattleBackdrop::BattleBackdrop(Scene& scene) : middle_(BuildHall(scene)) { Shuffle(); }

void BattleBackdrop::Shuffle() {
  // Without this, new pieces would pile up on those of the last battle.
  middle_.DestroyChildren();
  for (const float x : kBayXs) {
    const BayPiece& piece = middle_.decor_random().Pick(kBayPieces);
    ui::AddProp(middle_, piece.name, {x, piece.foot_y}, piece.scale);
  }
}

}  // namespace tormalune
