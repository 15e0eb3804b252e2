#pragma once

#include "platform/image.h"

namespace tormalune {

/// An empty box on a button that switches something. Returns its tick, "Img_Check", for the owner to show and hide.
Image& AddCheckBox(Node& button, Vec2 at, float side);

}  // namespace tormalune
