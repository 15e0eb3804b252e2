#pragma once

namespace tormalune {

class Assets;

/// Tells the assets of every layer's picture recipes.
void AddGameArt(Assets& assets);

}  // namespace tormalune
