/*
 * Builds a check box from two round images, the upper one 4 px smaller to leave a 2 px rim, and a
 * tick over them.
 */
#include "lobby/widgets/check_box.h"

#include "shell/ui/basics.h"

namespace tormalune {

Image& AddCheckBox(Node& button, Vec2 at, float side) {
  const Vec2 size{side, side};
  ui::KeepEndsRound(
      ui::AddImage(button, "Box", {.at = at, .size = size, .sprite = ui::art::kRound, .color = ui::kDim}));
  ui::KeepEndsRound(ui::AddImage(button, "Well",
                                 {.at = at, .size = size - Vec2{4, 4}, .sprite = ui::art::kRound, .color = ui::kEdge}));
  // The tick is larger than its box: a side of 30 gives one of 39.
  return ui::AddImage(button, "Img_Check", {.at = at + Vec2{2, 2}, .size = size * 1.3f, .sprite = ui::art::kCheck});
}

}  // namespace tormalune
