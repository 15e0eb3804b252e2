#pragma once

namespace tormalune {

class Assets;

/// Adds the recipes of the look parts, and of the portrait and the illustration of every skin type.
void AddFigureArt(Assets& assets);

}  // namespace tormalune
